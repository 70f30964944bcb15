// SPDX-License-Identifier: MIT
#include "design/bobbin.hpp"

#include <cmath>
#include <numbers>

#include "design/constants.hpp"

namespace design {

namespace {

// Polyester film between the layers, thicker under thicker wire.
double interlayer_film(double D)
{
    if (below(D, 0.25))
        return 0.025;
    if (below(D, 0.50))
        return 0.036;
    if (below(D, 1.00))
        return 0.050;
    return 0.075;
}

}  // namespace

double bobbin_thickness(double a)
{
    if (at_most(a, 12.0))
        return 0.7;
    if (at_most(a, 20.0))
        return 0.8;
    if (at_most(a, 28.0))
        return 1.0;
    if (at_most(a, 38.0))
        return 1.2;
    return 1.5;
}

Bobbin bobbin(const Core_geometry& core, double tw, double tc)
{
    const double L = core.h - end_clearance - 2.0 * tc;
    const double R = core.w - g_in - tw - g_out;
    const double P0 = 2.0 * (core.a + 2.0 * g_in + 2.0 * tw) + 2.0 * (core.S + 2.0 * g_in + 2.0 * tw);
    return {tw, tc, L, R, P0};
}

Layout lay_out(const Bobbin& bobbin, std::span<const Winding> windings, double T_winding)
{
    Layout layout{};
    lay_out(bobbin, windings, T_winding, layout);
    return layout;
}

void lay_out(const Bobbin& bobbin, std::span<const Winding> windings, double T_winding, Layout& layout)
{
    layout.no_turn_fits.reset();
    // Each winding's build with the insulation over it, from the tube out,
    // before the bulge factor.
    double laid = 0.0;
    for (std::size_t j = 0; j < windings.size(); ++j) {
        const Winding& winding = windings[j];
        const Wire_choice& wire = winding.wire;
        Winding_layout& out = layout.windings[j];

        out.tpl_exact = bobbin.L / (kp * wire.n * wire.D);
        // The traverse is at most a metre and the thinnest overall
        // diameter 0.022 mm: under 43 300 turns a layer, well within int.
        out.tpl = static_cast<int>(floor_eps(out.tpl_exact));
        if (out.tpl <= 0) {
            layout.no_turn_fits = j;
            return;
        }
        out.layers = (winding.N + out.tpl - 1) / out.tpl;
        const auto layers = static_cast<double>(out.layers);

        // Wound back and forth: the ends of two adjacent layers are two
        // layers' voltage apart.
        out.U = 2.0 * winding.Vw / layers;
        out.t_il = out.layers >= 2 && above(out.U, U_IL) ? interlayer_film(wire.D) : 0.0;
        out.b = layers * wire.D + (layers - 1.0) * out.t_il;
        out.ins = j == 0 ? t_ps : j + 1 == windings.size() ? t_out : t_ss;

        out.build = kb_build * out.b;
        out.r_s = kb_build * laid;
        out.r_m = out.r_s + kb_build * out.b / 2.0;
        laid += out.b + out.ins;
        out.build_after = kb_build * laid;

        // The tube's rectangle offset outwards by the mean radius.
        out.MLT = bobbin.P0 + 2.0 * std::numbers::pi * out.r_m;
        out.l_w = static_cast<double>(winding.N) * out.MLT / 1000.0;
        out.l = out.l_w + lead_allowance * (2.0 + (winding.ct ? 2.0 : 0.0));
        out.wire_to_buy = wire.n * out.l;
        out.copper_mass = copper_mass(wire, out.l);
        const double copper = wire.n * strand_area(wire);
        out.R20 = rho(20.0) * out.l_w / copper;
        out.R_hot = rho(T_winding) * out.l_w / copper;
    }
    layout.B_tot = kb_build * laid;
    layout.margin = bobbin.R - layout.B_tot;
    layout.fits = at_least(layout.margin, 0.0);
}

}  // namespace design
