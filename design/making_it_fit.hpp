// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>

#include "design/decisions.hpp"
#include "design/same_load.hpp"
#include "design/transformer.hpp"

namespace design {

// For a design on a given core (`lamination`'s row, if it is one) that
// does not fit or is rejected (M18.1): the smallest lamination that fits
// the same load, and the first current density above the design's, in
// steps of 0.05 A/mm2 up to 10 A/mm2, at which this core fits. The fit of
// each step designed goes into `steps`, and the class limit of the one
// that fits.
Making_it_fit making_it_fit(const Design_inputs& inputs, const Core_geometry& core,
                            std::optional<std::size_t> lamination, Same_load& same_load, Nearest& steps);

}  // namespace design
