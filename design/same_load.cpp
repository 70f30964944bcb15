// SPDX-License-Identifier: MIT
#include "design/same_load.hpp"

#include "design/on_core.hpp"

namespace design {

namespace {

Lamination_run run_of(const Design_result& result)
{
    if (result.rejection)
        return {result.rejection, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const Transformer_design& d = result.design;
    return {std::nullopt, d.fits,    d.margin, d.eta, d.temperature.dT, d.figures.m_fe + d.copper_mass,
            d.B_tot,      d.bobbin.R};
}

}  // namespace

Same_load::Same_load(const Design_inputs& inputs) : in(inputs)
{
    in.core.kind = Core_kind::lamination;
    in.test_turns.reset();
    in.test_voltage.reset();
}

const Lamination_run& Same_load::on(std::size_t row)
{
    std::optional<Lamination_run>& run = runs[row];
    if (!run) {
        const Lamination& lamination = laminations()[row];
        in.core.lamination = row;
        in.core.S = lamination.a;
        design_on_core(in, lamination_core(lamination, lamination.a), row, Depth::compared, scratch);
        run = run_of(scratch);
    }
    return *run;
}

std::optional<std::size_t> Same_load::first_that_fits()
{
    // Smallest first; a lamination that cannot be designed on does not fit
    // either.
    for (std::size_t row = 0; row < lamination_count; ++row)
        if (on(row).fits)
            return row;
    return std::nullopt;
}

bool Same_load::is_square_lamination(const Design_inputs& inputs)
{
    return inputs.core.kind == Core_kind::lamination && !inputs.test_turns
           && inputs.core.S == laminations()[inputs.core.lamination].a;
}

void Same_load::is_the_design(std::size_t row, const Design_result& design)
{
    runs[row] = run_of(design);
    design_row = row;
}

void Same_load::add_fits(Nearest& nearest) const
{
    for (std::size_t row = 0; row < lamination_count; ++row) {
        const std::optional<Lamination_run>& run = runs[row];
        if (row != design_row && run && !run->rejection)
            nearest.add(decision(Decision_kind::fit, 0, run->B_tot, run->R, Design_run::lamination, row));
    }
}

}  // namespace design
