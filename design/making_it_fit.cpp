// SPDX-License-Identifier: MIT
#include "design/making_it_fit.hpp"

#include "design/constants.hpp"
#include "design/on_core.hpp"
#include "design/steels.hpp"

namespace design {

Making_it_fit making_it_fit(const Design_inputs& in, const Core_geometry& core,
                            std::optional<std::size_t> lamination, Same_load& same_load, Nearest& steps)
{
    Making_it_fit fit;
    if (const std::optional<std::size_t> row = same_load.first_that_fits())
        fit.lamination = Fit_lamination{*row, laminations()[*row].a, same_load.on(*row).margin};

    // Only up: the first step strictly above the design's density. Kept a
    // double until it is known to be a step, since a density given may be
    // beyond any int.
    const Core_figures figures = core_figures(core, in.stacking_factor, steels()[in.steel].density);
    const double first = floor_eps(J_steps_per_unit * design_current_density(in, figures)) + 1.0;
    if (first > J_last_step)
        return fit;
    Design_inputs step = in;
    Design_result result{};  // each step's design in turn
    for (int k = static_cast<int>(first); k <= J_last_step; ++k) {
        step.J = k / static_cast<double>(J_steps_per_unit);
        design_on_core(step, core, lamination, Depth::compared, result);
        if (result.rejection)
            continue;
        const Transformer_design& d = result.design;
        steps.add(decision(Decision_kind::fit, 0, d.B_tot, d.bobbin.R, Design_run::current_density,
                           static_cast<std::size_t>(k)));
        if (!d.fits)
            continue;
        // Judged against the class given, or class A.
        const Temperature& t = d.temperature;
        fit.current_density = Fit_current_density{
            k, *step.J, d.margin, t.dT, t.T_estimate, above(t.T_estimate, d.insulation.T_lim)};
        steps.add(decision(Decision_kind::class_limit, 0, t.T_estimate, d.insulation.T_lim,
                           Design_run::current_density, static_cast<std::size_t>(k)));
        break;
    }
    return fit;
}

}  // namespace design
