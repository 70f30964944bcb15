// SPDX-License-Identifier: MIT
#include "design/insulation.hpp"

#include <array>

#include "design/named_row.hpp"
#include "design/transformer.hpp"

namespace design {

namespace {

constexpr std::array<Insulation_class, 4> table{{
    {"A", 105.0, 100.0},
    {"E", 120.0, 115.0},
    {"B", 130.0, 120.0},
    {"F", 155.0, 140.0},
}};

}  // namespace

std::span<const Insulation_class> insulation_classes() { return table; }

std::optional<std::size_t> find_insulation_class(std::string_view key)
{
    return named_row(std::span<const Insulation_class>(table), &Insulation_class::key, key);
}

Insulation insulation(const Design_inputs& in)
{
    const std::size_t row = in.insulation_class.value_or(assumed_insulation_class);
    return {row, !in.insulation_class, insulation_classes()[row].T_lim};
}

}  // namespace design
