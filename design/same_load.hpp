// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "design/cores.hpp"
#include "design/decisions.hpp"
#include "design/transformer.hpp"

namespace design {

// A design of the same load on a lamination, as M11 and M18 compare it.
struct Lamination_run {
    std::optional<Rejection> rejection;  // the figures below only without one
    bool fits;
    double margin;  // mm
    double eta;
    double dT;     // K
    double mass;   // iron and copper, g
    double B_tot;  // mm
    double R;      // the bobbin's radial room, mm
};

// The same load on each lamination, square stacked: every input of the
// design but its core and its test coil (M18), so that what was left to
// its default takes each lamination's. Each lamination is designed once,
// when first asked for, for the automatic choice (M11), the lamination
// that fits (M18.1) and the alternatives (M18.2) alike.
class Same_load {
public:
    explicit Same_load(const Design_inputs& inputs);

    const Lamination_run& on(std::size_t row);

    // The first lamination that fits, if any (M11).
    std::optional<std::size_t> first_that_fits();

    // Whether the design of `inputs` is the same load's on its lamination:
    // a lamination given at its square stack, without a test coil.
    static bool is_square_lamination(const Design_inputs& inputs);

    // `design` is this load's own on `row`: neither designed again nor
    // counted as another design run.
    void is_the_design(std::size_t row, const Design_result& design);

    // The fit of every lamination designed but the design's own, in the
    // order of the laminations.
    void add_fits(Nearest& nearest) const;

private:
    Design_inputs in;
    std::array<std::optional<Lamination_run>, lamination_count> runs{};
    std::optional<std::size_t> design_row;
    Design_result scratch{};  // each lamination's design in turn
};

}  // namespace design
