// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace design {

// A thermal class of the insulation system (IEC 60085), and the limit on
// the winding estimate of M10 that it allows: the class temperature less
// the hot-spot allowance that dry-type transformers' average winding rise
// limits leave at 40 degrees C of cooling air (IEC 60076-11; M17).
struct Insulation_class {
    const char* key;       // "A"
    double thermal_class;  // degrees C
    double T_lim;          // degrees C
};

// A, E, B, F.
std::span<const Insulation_class> insulation_classes();

std::optional<std::size_t> find_insulation_class(std::string_view key);

// Where a limit is needed and no class is given: A, the lowest, for an
// insulation system of unknown materials.
inline constexpr std::size_t assumed_insulation_class = 0;

}  // namespace design
