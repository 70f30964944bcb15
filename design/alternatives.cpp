// SPDX-License-Identifier: MIT
#include "design/alternatives.hpp"

#include <algorithm>

#include "design/constants.hpp"

namespace design {

std::size_t nearest_lamination(const Core_geometry& custom)
{
    std::size_t nearest = 0;
    for (std::size_t row = 0; row < lamination_count; ++row)
        if (at_most(laminations()[row].a, custom.a))
            nearest = row;
    return nearest;
}

void add_alternatives(Design_result& result, std::size_t centre, Same_load& same_load)
{
    const std::size_t first = centre >= alternatives_before ? centre - alternatives_before : 0;
    const std::size_t last = std::min(centre + alternatives_after, lamination_count - 1);
    result.alternative_count = 0;
    for (std::size_t row = first; row <= last; ++row) {
        const Lamination_run& run = same_load.on(row);
        result.alternatives[result.alternative_count++] = {
            row, laminations()[row].a, run.rejection, run.fits, run.margin, run.eta, run.dT, run.mass};
    }
}

}  // namespace design
