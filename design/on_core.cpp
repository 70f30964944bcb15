// SPDX-License-Identifier: MIT
// Turns per volt, the primary turns and the iron loss; the secondary turns
// raised pass by pass until every full-load voltage is reached; the
// performance of the final state.
#include <algorithm>
#include <span>

#include "design/constants.hpp"
#include "design/decisions.hpp"
#include "design/on_core.hpp"
#include "design/steels.hpp"

namespace design {

namespace {

using Turns = std::array<std::int64_t, max_secondaries>;

Design_result rejected(Rejection_reason reason, std::size_t winding = 0)
{
    return {Rejection{reason, winding}, {}};
}

// `x` turns (already rounded) as a count, if it is one to max_turns.
std::optional<std::int64_t> turn_count(double x)
{
    if (!(x >= 1.0 && x <= static_cast<double>(max_turns)))
        return std::nullopt;
    return static_cast<std::int64_t>(x);
}

// A centre-tapped winding has an even number of turns.
std::int64_t even_for_tap(std::int64_t N, bool ct) { return ct && N % 2 != 0 ? N + 1 : N; }

// The state of one pass with secondary turns `N2`: the primary current and
// its wire, every winding laid out, the volts per turn under load.
struct Pass {
    std::optional<Rejection> rejection;
    double I1L;
    double I1;
    Wire_choice primary_wire;
    Layout layout;
    double e;
};

class Core_design {
public:
    Core_design(const Design_inputs& inputs, const Transformer_design& design,
                const std::array<Wire_choice, max_secondaries>& wires)
            : in(inputs), d(design), secondary_wires(wires)
    {
    }

    Pass pass(const Turns& N2) const
    {
        Pass p{};
        const auto secondaries = std::span(in.secondaries).first(in.secondary_count);
        double ampere_turns = 0.0;
        for (std::size_t k = 0; k < secondaries.size(); ++k)
            ampere_turns += static_cast<double>(N2[k]) * secondaries[k].I;
        const auto N1 = static_cast<double>(d.N1);
        p.I1L = ampere_turns / N1;
        p.I1 = p.I1L + d.I_fe;
        const auto primary_wire = select_wire(p.I1, d.J);
        if (!primary_wire) {
            p.rejection = Rejection{Rejection_reason::too_many_strands, 0};
            return p;
        }
        p.primary_wire = *primary_wire;

        std::array<Winding, max_windings> windings{};
        windings[0] = {d.N1, p.primary_wire, in.V1, false};
        for (std::size_t k = 0; k < secondaries.size(); ++k)
            windings[k + 1] = {N2[k], secondary_wires[k], in.V1 * static_cast<double>(N2[k]) / N1,
                               secondaries[k].ct};
        p.layout = lay_out(d.bobbin, std::span(windings).first(secondaries.size() + 1), in.T_winding);
        if (p.layout.no_turn_fits) {
            p.rejection = Rejection{Rejection_reason::no_turn_fits_a_layer, *p.layout.no_turn_fits};
            return p;
        }
        p.e = (in.V1 - p.I1L * p.layout.windings[0].R_hot) / N1;
        return p;
    }

    // Secondary k's full-load voltage in pass `p`, with N2k turns.
    double V_fl(const Pass& p, std::size_t k, std::int64_t N2k) const
    {
        return (in.V1 - p.I1L * p.layout.windings[0].R_hot) * static_cast<double>(N2k)
                   / static_cast<double>(d.N1)
               - in.secondaries[k].I * p.layout.windings[k + 1].R_hot;
    }

    // Whether secondary k, a turn lower (two with a centre tap) and every
    // winding laid out afresh, misses its voltage.
    bool minimal(const Turns& N2, std::size_t k) const
    {
        Turns fewer = N2;
        fewer[k] -= in.secondaries[k].ct ? 2 : 1;
        if (fewer[k] < 1)
            return true;
        const Pass p = pass(fewer);
        return p.rejection || below(V_fl(p, k, fewer[k]), in.secondaries[k].V);
    }

private:
    const Design_inputs& in;
    const Transformer_design& d;
    const std::array<Wire_choice, max_secondaries>& secondary_wires;
};

}  // namespace

Design_result design_on_core(const Design_inputs& in, const Core_geometry& core,
                             std::optional<std::size_t> lamination)
{
    Design_result result{};
    Transformer_design& d = result.design;
    const Steel& steel = steels()[in.steel];
    d.lamination = lamination;
    d.core = core;
    d.steel = in.steel;
    d.B = in.B.value_or(steel.B_default);
    d.SF = in.stacking_factor;
    d.figures = core_figures(core, d.SF, steel.density);
    d.J = in.J.value_or(J_def(d.figures.Ap));
    d.bobbin = bobbin(core, in.bobbin_wall.value_or(bobbin_thickness(core.a)),
                      in.bobbin_cheek.value_or(bobbin_thickness(core.a)));

    // Rounded up, so that the flux never exceeds the design's.
    const double Ae = d.figures.Ae * 1e-6;  // m2
    d.tpv = 1.0 / (K * in.f * d.B * Ae);
    d.N1_exact = in.V1 * d.tpv;
    const auto N1 = turn_count(ceil_eps(d.N1_exact));
    if (!N1)
        return rejected(Rejection_reason::turns_out_of_range, 0);
    d.N1 = *N1;
    d.B_act = in.V1 / (K * in.f * static_cast<double>(d.N1) * Ae);
    d.p = specific_loss(steel, d.B_act, in.f);
    d.P_fe = d.p * d.figures.m_fe / 1000.0;
    d.I_fe = d.P_fe / in.V1;

    // The secondaries' wires depend on their currents alone; their turns
    // start from the ideal ratio.
    const auto secondaries = std::span(in.secondaries).first(in.secondary_count);
    std::array<Wire_choice, max_secondaries> wires{};
    Turns N2{};
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const auto wire = select_wire(secondaries[k].I, d.J);
        if (!wire)
            return rejected(Rejection_reason::too_many_strands, k + 1);
        wires[k] = *wire;
    }
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const auto ideal = turn_count(ceil_eps(secondaries[k].V * static_cast<double>(d.N1) / in.V1));
        if (!ideal)
            return rejected(Rejection_reason::turns_out_of_range, k + 1);
        N2[k] = even_for_tap(*ideal, secondaries[k].ct);
    }

    // The turns never decrease, and stop where each secondary reaches its
    // voltage with the drops of the state just laid out.
    const Core_design core_design(in, d, wires);
    Pass p{};
    std::array<double, max_secondaries> N_need{};
    for (d.iterations = 1;; ++d.iterations) {
        if (d.iterations > max_passes)
            return rejected(Rejection_reason::no_convergence);
        d.N2_history[d.iterations - 1] = N2;
        p = core_design.pass(N2);
        if (p.rejection)
            return {p.rejection, {}};
        Turns raised = N2;
        for (std::size_t k = 0; k < secondaries.size(); ++k) {
            const double r = p.layout.windings[k + 1].R_hot / static_cast<double>(N2[k]);
            const double volts_per_turn = p.e - secondaries[k].I * r;
            if (at_most(volts_per_turn, 0.0))
                return rejected(Rejection_reason::resistive_drop_too_large, k + 1);
            N_need[k] = secondaries[k].V / volts_per_turn;
            const double required = ceil_eps(N_need[k]);
            if (!(required <= static_cast<double>(max_turns)))
                return rejected(Rejection_reason::turns_out_of_range, k + 1);
            const auto req = even_for_tap(static_cast<std::int64_t>(required), secondaries[k].ct);
            raised[k] = std::max(N2[k], req);
        }
        if (raised == N2)
            break;
        N2 = raised;
    }

    // The final state is the pass just made.
    d.I1L = p.I1L;
    d.I1 = p.I1;
    d.e = p.e;
    d.primary = {d.N1, p.primary_wire, p.layout.windings[0]};
    const double R1 = d.primary.layout.R_hot;
    d.primary_P_cu = d.I1L * d.I1L * R1;
    d.secondary_count = secondaries.size();
    d.P_cu = d.primary_P_cu;
    d.copper_mass = d.primary.layout.copper_mass;
    d.rated = 0.0;
    d.P_out = 0.0;
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const Secondary& s = secondaries[k];
        Secondary_design& out = d.secondaries[k];
        out.winding = {N2[k], wires[k], p.layout.windings[k + 1]};
        out.N_need = N_need[k];
        out.tap = s.ct ? N2[k] / 2 : 0;
        out.V_fl = core_design.V_fl(p, k, N2[k]);
        out.V_nl = in.V1 * static_cast<double>(N2[k]) / static_cast<double>(d.N1);
        out.regulation = (out.V_nl - out.V_fl) / out.V_fl * 100.0;
        out.P_cu = s.I * s.I * out.winding.layout.R_hot;
        out.minimal = core_design.minimal(N2, k);
        d.P_cu += out.P_cu;
        d.copper_mass += out.winding.layout.copper_mass;
        d.rated += s.V * s.I;
        d.P_out += out.V_fl * s.I;
    }
    d.B_tot = p.layout.B_tot;
    d.margin = p.layout.margin;
    d.fits = p.layout.fits;
    d.P_in = in.V1 * d.I1;
    d.eta = d.P_out / d.P_in;

    d.temperature = temperature(core, d.bobbin.tw, d.B_tot, d.P_cu + d.P_fe, in.T_ambient);
    d.warnings.B_outside = outside_loss_figures(d.B);
    d.warnings.hot = above(d.temperature.T_estimate, in.T_winding);
    d.warnings.does_not_fit = !d.fits;
    d.nearest = nearest_decisions(d);
    return result;
}

}  // namespace design
