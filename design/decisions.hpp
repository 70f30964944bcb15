// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "design/transformer.hpp"

namespace design {

// The decisions nearest their boundaries, three at most, nearest first, as
// they are added: of two equally near, the one added first.
class Nearest {
public:
    void add(const Decision& decision);
    std::span<const Decision> decisions() const { return std::span(top).first(count); }

private:
    std::array<Decision, 3> top{};
    std::size_t count = 0;
};

// The three integer decisions of `design` whose figures lie nearest, in
// relative terms, to where the integer would change, nearest first: the
// turns' roundings, each winding's strands and wire, its turns per layer,
// its interlayer test, and the fit.
std::array<Decision, 3> nearest_decisions(const Transformer_design& design);

// Into `nearest`, `design`'s own decisions: those of nearest_decisions(),
// then each winding's cut length and mass to buy, the insulation class's
// limit when a class is given, and the test coil's flux density range.
void add_design_decisions(Nearest& nearest, const Transformer_design& design);

// A decision between `value` and `boundary`.
Decision decision(Decision_kind kind, std::size_t winding, double value, double boundary,
                  Design_run run = Design_run::this_design, std::size_t run_index = 0);

}  // namespace design
