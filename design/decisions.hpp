// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "design/transformer.hpp"

namespace design {

// The three integer decisions of `design` whose figures lie nearest, in
// relative terms, to where the integer would change, nearest first: the
// turns' roundings, each winding's strands and wire, its turns per layer,
// its interlayer test, and the fit.
std::array<Decision, 3> nearest_decisions(const Transformer_design& design);

}  // namespace design
