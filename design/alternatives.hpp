// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "design/cores.hpp"
#include "design/same_load.hpp"
#include "design/transformer.hpp"

namespace design {

// The row of laminations() nearest a custom core from below: the last
// whose tongue is at most the custom one, or the first if none is.
std::size_t nearest_lamination(const Core_geometry& custom);

// Into `result`, the same load on the laminations from one row before
// `centre` to three after it, as far as the table goes (M18.2).
void add_alternatives(Design_result& result, std::size_t centre, Same_load& same_load);

}  // namespace design
