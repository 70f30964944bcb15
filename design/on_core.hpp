// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>

#include "design/transformer.hpp"

namespace design {

// How much of a design to work out: all of it, or for a design that M11
// or M18 only compares (its fit, performance and temperature) without each
// secondary's `minimal` check and the decisions nearest their boundaries.
enum class Depth {
    full,
    compared,
};

// The design on one core (the lamination's row in laminations(), if it is
// one), for inputs already validated.
Design_result design_on_core(const Design_inputs& inputs, const Core_geometry& core,
                             std::optional<std::size_t> lamination, Depth depth = Depth::full);

// The same into `result`, in place, for the designs that M11 and M18 make
// one after another: the rejection, or every figure that `depth` asks for
// (the rows past the secondaries and the passes, and the outputs of
// design_transformer alone, stay as they were).
void design_on_core(const Design_inputs& inputs, const Core_geometry& core,
                    std::optional<std::size_t> lamination, Depth depth, Design_result& result);

// The current density designed for on a core of these figures: the one
// given, or J_def.
double design_current_density(const Design_inputs& inputs, const Core_figures& figures);

}  // namespace design
