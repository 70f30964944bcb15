// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>

#include "design/transformer.hpp"

namespace design {

// The design on one core (the lamination's row in laminations(), if it is
// one), for inputs already validated.
Design_result design_on_core(const Design_inputs& inputs, const Core_geometry& core,
                             std::optional<std::size_t> lamination);

}  // namespace design
