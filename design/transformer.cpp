// SPDX-License-Identifier: MIT
// The design on the core given, or on the first lamination that fits;
// then, for a given core that does not fit, the way to make it fit, and
// for every design the laminations around its own.
#include "design/transformer.hpp"

#include "design/alternatives.hpp"
#include "design/decisions.hpp"
#include "design/making_it_fit.hpp"
#include "design/on_core.hpp"
#include "design/same_load.hpp"

namespace design {

namespace {

// The design's own decisions, then the fits of every lamination designed
// for the same load, then those of the current density's steps.
void add_nearest(Design_result& result, const Same_load& same_load, const Nearest& steps)
{
    Nearest all;
    if (!result.rejection)
        add_design_decisions(all, result.design);
    same_load.add_fits(all);
    for (const Decision& decision : steps.decisions())
        all.add(decision);
    const auto nearest = all.decisions();
    std::copy(nearest.begin(), nearest.end(), result.nearest_all.begin());
    result.nearest_all_count = nearest.size();
}

Design_result automatic_design(const Design_inputs& in, Same_load& same_load)
{
    const std::optional<std::size_t> row = same_load.first_that_fits();
    if (!row)
        return {Rejection{Rejection_reason::no_lamination_fits}, {}};
    const Lamination& lamination = laminations()[*row];
    Design_result result = design_on_core(in, lamination_core(lamination, lamination.a), row);
    same_load.is_the_design(*row, result);
    add_alternatives(result, *row, same_load);
    return result;
}

Design_result given_core_design(const Design_inputs& in, const Core_geometry& core,
                                std::optional<std::size_t> lamination, Same_load& same_load, Nearest& steps)
{
    Design_result result = design_on_core(in, core, lamination);
    if (lamination && Same_load::is_square_lamination(in))
        same_load.is_the_design(*lamination, result);
    if (result.rejection || !result.design.fits)
        result.fit = making_it_fit(in, core, lamination, same_load, steps);
    add_alternatives(result, lamination.value_or(nearest_lamination(core)), same_load);
    return result;
}

}  // namespace

Design_result design_transformer(const Design_inputs& in)
{
    if (const auto rejection = validate(in))
        return {rejection, {}};
    Same_load same_load(in);
    Nearest steps;
    Design_result result;
    switch (in.core.kind) {
    case Core_kind::lamination:
        result = given_core_design(in, lamination_core(laminations()[in.core.lamination], in.core.S),
                                   in.core.lamination, same_load, steps);
        break;
    case Core_kind::custom:
        result = given_core_design(in, in.core.custom, std::nullopt, same_load, steps);
        break;
    case Core_kind::automatic:
        result = automatic_design(in, same_load);
        break;
    }
    add_nearest(result, same_load, steps);
    return result;
}

}  // namespace design
