// SPDX-License-Identifier: MIT
// Turns per volt (from the flux density, or measured by a test coil), the
// primary turns and the iron loss; the secondary turns raised pass by pass
// until every full-load voltage is reached; the performance of the final
// state and its winding sheet.
#include <algorithm>
#include <span>

#include "design/constants.hpp"
#include "design/decisions.hpp"
#include "design/on_core.hpp"
#include "design/sheet.hpp"
#include "design/steels.hpp"

namespace design {

namespace {

using Turns = std::array<std::int64_t, max_secondaries>;

// `x` turns (already rounded) as a count, if it is one to max_turns.
std::optional<std::int64_t> turn_count(double x)
{
    if (!(x >= 1.0 && x <= static_cast<double>(max_turns)))
        return std::nullopt;
    return static_cast<std::int64_t>(x);
}

// A centre-tapped winding has an even number of turns.
std::int64_t even_for_tap(std::int64_t N, bool ct) { return ct && N % 2 != 0 ? N + 1 : N; }

// A winding of the final state, and the wire to cut and to buy for it.
// Written member by member, with no temporary to copy: a recompute makes
// up to some 150 designs.
void final_winding(Winding_design& w, std::int64_t N, const Wire_choice& wire, const Winding_layout& layout)
{
    w.N = N;
    w.wire = wire;
    w.layout = layout;
    w.order = wire_order(wire, layout.l);
}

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

// What each secondary is designed for: its AC rating, its wire (which
// depends on its current alone) and whether it has a centre tap.
struct Secondary_windings {
    std::array<Ac_rating, max_secondaries> rating;
    std::array<Wire_choice, max_secondaries> wire;
    std::array<bool, max_secondaries> ct;
};

class Core_design {
public:
    // The windings to lay out, each secondary with its wire, chosen once.
    Core_design(const Design_inputs& inputs, const Transformer_design& design,
                const Secondary_windings& windings)
            : in(inputs), d(design), secondaries(windings)
    {
        laid[0] = {d.N1, {}, in.V1, false};
        for (std::size_t k = 0; k < in.secondary_count; ++k)
            laid[k + 1] = {0, secondaries.wire[k], 0.0, secondaries.ct[k]};
    }

    // Into `p`, in place: a pass is made many times a design, and its
    // layout is the largest part of it.
    void pass(const Turns& N2, Pass& p)
    {
        p.rejection.reset();
        const std::size_t count = in.secondary_count;
        double ampere_turns = 0.0;
        for (std::size_t k = 0; k < count; ++k)
            ampere_turns += static_cast<double>(N2[k]) * secondaries.rating[k].u * secondaries.rating[k].I;
        const auto N1 = static_cast<double>(d.N1);
        p.I1L = ampere_turns / N1;
        p.I1 = p.I1L + d.I_fe;
        const auto primary_wire = select_wire(p.I1, d.J);
        if (!primary_wire) {
            p.rejection = Rejection{Rejection_reason::too_many_strands, 0};
            return;
        }
        p.primary_wire = *primary_wire;

        laid[0].wire = p.primary_wire;
        for (std::size_t k = 0; k < count; ++k) {
            laid[k + 1].N = N2[k];
            laid[k + 1].Vw = in.V1 * static_cast<double>(N2[k]) / N1;
        }
        lay_out(d.bobbin, std::span(laid).first(count + 1), in.T_winding, p.layout);
        if (p.layout.no_turn_fits) {
            p.rejection = Rejection{Rejection_reason::no_turn_fits_a_layer, *p.layout.no_turn_fits};
            return;
        }
        p.e = (in.V1 - p.I1L * p.layout.windings[0].R_hot) / N1;
    }

    // Secondary k's full-load voltage in pass `p`, with N2k turns.
    double V_fl(const Pass& p, std::size_t k, std::int64_t N2k) const
    {
        return (in.V1 - p.I1L * p.layout.windings[0].R_hot) * static_cast<double>(N2k)
                   / static_cast<double>(d.N1)
               - secondaries.rating[k].I * p.layout.windings[k + 1].R_hot;
    }

    // Whether secondary k, a turn lower (two with a centre tap) and every
    // winding laid out afresh, misses its voltage.
    bool minimal(const Turns& N2, std::size_t k)
    {
        Turns fewer = N2;
        fewer[k] -= secondaries.ct[k] ? 2 : 1;
        if (fewer[k] < 1)
            return true;
        Pass p;
        pass(fewer, p);
        return p.rejection || below(V_fl(p, k, fewer[k]), secondaries.rating[k].V);
    }

private:
    const Design_inputs& in;
    const Transformer_design& d;
    const Secondary_windings& secondaries;
    std::array<Winding, max_windings> laid;
};

}  // namespace

Design_result design_on_core(const Design_inputs& in, const Core_geometry& core,
                             std::optional<std::size_t> lamination, Depth depth)
{
    Design_result result{};
    design_on_core(in, core, lamination, depth, result);
    return result;
}

void design_on_core(const Design_inputs& in, const Core_geometry& core, std::optional<std::size_t> lamination,
                    Depth depth, Design_result& result)
{
    const auto reject = [&result](Rejection_reason reason, std::size_t winding = 0) {
        result.rejection = Rejection{reason, winding};
    };
    result.rejection.reset();
    Transformer_design& d = result.design;
    const Steel& steel = steels()[in.steel];
    d.lamination = lamination;
    d.core = core;
    d.steel = in.steel;
    d.SF = in.stacking_factor;
    d.figures = core_figures(core, d.SF, steel.density);
    d.J = design_current_density(in, d.figures);
    d.bobbin = bobbin(core, in.bobbin_wall.value_or(bobbin_thickness(core.a)),
                      in.bobbin_cheek.value_or(bobbin_thickness(core.a)));

    // Rounded up, so that the flux never exceeds the design's. A test
    // coil gives the turns per volt itself, N_t / V_t, so that N1 does not
    // depend on K or on the core's dimensions.
    const double Ae = d.figures.Ae * 1e-6;  // m2
    if (in.test_turns && in.test_voltage) {
        const double N_t = *in.test_turns;
        const double V_t = *in.test_voltage;
        const double e_t = V_t / N_t;
        d.test = Test_winding{e_t, e_t / (K * in.f * Ae)};
        d.B = d.test->B_test;
        d.tpv = N_t / V_t;
        d.N1_exact = in.V1 * N_t / V_t;
    } else {
        d.test.reset();
        d.B = in.B.value_or(steel.B_default);
        d.tpv = 1.0 / (K * in.f * d.B * Ae);
        d.N1_exact = in.V1 * d.tpv;
    }
    const auto N1 = turn_count(ceil_eps(d.N1_exact));
    if (!N1)
        return reject(Rejection_reason::turns_out_of_range, 0);
    d.N1 = *N1;
    d.B_act = in.V1 / (K * in.f * static_cast<double>(d.N1) * Ae);
    d.p = specific_loss(steel, d.B_act, in.f);
    d.P_fe = d.p * d.figures.m_fe / 1000.0;
    d.I_fe = d.P_fe / in.V1;

    // The secondaries' wires depend on their currents alone; their turns
    // start from the ideal ratio.
    const auto secondaries = std::span(in.secondaries).first(in.secondary_count);
    Secondary_windings windings{};
    Turns N2{};
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        windings.rating[k] = ac_rating(secondaries[k]);
        windings.ct[k] = tapped(secondaries[k]);
        const auto wire = select_wire(windings.rating[k].I, d.J);
        if (!wire)
            return reject(Rejection_reason::too_many_strands, k + 1);
        windings.wire[k] = *wire;
    }
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const auto ideal = turn_count(ceil_eps(windings.rating[k].V * static_cast<double>(d.N1) / in.V1));
        if (!ideal)
            return reject(Rejection_reason::turns_out_of_range, k + 1);
        N2[k] = even_for_tap(*ideal, windings.ct[k]);
    }

    // The turns never decrease, and stop where each secondary reaches its
    // voltage with the drops of the state just laid out.
    Core_design core_design(in, d, windings);
    Pass p;
    std::array<double, max_secondaries> N_need{};
    for (d.iterations = 1;; ++d.iterations) {
        if (d.iterations > max_passes)
            return reject(Rejection_reason::no_convergence);
        d.N2_history[d.iterations - 1] = N2;
        core_design.pass(N2, p);
        if (p.rejection) {
            result.rejection = p.rejection;
            return;
        }
        Turns raised = N2;
        for (std::size_t k = 0; k < secondaries.size(); ++k) {
            const Ac_rating& rating = windings.rating[k];
            const double r = p.layout.windings[k + 1].R_hot / static_cast<double>(N2[k]);
            const double volts_per_turn = p.e - rating.I * r;
            if (at_most(volts_per_turn, 0.0))
                return reject(Rejection_reason::resistive_drop_too_large, k + 1);
            N_need[k] = rating.V / volts_per_turn;
            const double required = ceil_eps(N_need[k]);
            if (!(required <= static_cast<double>(max_turns)))
                return reject(Rejection_reason::turns_out_of_range, k + 1);
            const auto req = even_for_tap(static_cast<std::int64_t>(required), windings.ct[k]);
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
    final_winding(d.primary, d.N1, p.primary_wire, p.layout.windings[0]);
    const double R1 = d.primary.layout.R_hot;
    d.primary_P_cu = d.I1L * d.I1L * R1;
    d.secondary_count = secondaries.size();
    d.P_cu = d.primary_P_cu;
    d.copper_mass = d.primary.layout.copper_mass;
    d.rated = 0.0;
    d.P_out = 0.0;
    for (std::size_t k = 0; k < secondaries.size(); ++k) {
        const Ac_rating& rating = windings.rating[k];
        Secondary_design& out = d.secondaries[k];
        final_winding(out.winding, N2[k], windings.wire[k], p.layout.windings[k + 1]);
        out.N_need = N_need[k];
        out.tap = windings.ct[k] ? N2[k] / 2 : 0;
        const Tap_position tap =
            out.tap != 0 ? tap_position(out.tap, out.winding.layout.tpl) : Tap_position{0, 0};
        out.tap_layer = tap.layer;
        out.tap_layer_turn = tap.turn;
        out.V_fl = core_design.V_fl(p, k, N2[k]);
        out.V_nl = in.V1 * static_cast<double>(N2[k]) / static_cast<double>(d.N1);
        out.regulation = (out.V_nl - out.V_fl) / out.V_fl * 100.0;
        out.P_cu = rating.I * rating.I * out.winding.layout.R_hot;
        out.minimal = depth == Depth::full && core_design.minimal(N2, k);
        out.load = secondaries[k].load;
        out.V_ac = rating.V;
        out.I_ac = rating.I;
        out.dc = dc_figures(out.load, out.V_nl, out.V_fl);
        d.P_cu += out.P_cu;
        d.copper_mass += out.winding.layout.copper_mass;
        d.rated += rating.u * rating.V * rating.I;
        // Two half-windings conducting in turn deliver their EMF at the
        // primary's share of their current; a whole winding's output is
        // written as version 1 wrote it.
        if (rating.u == 1.0)
            d.P_out += out.V_fl * rating.I;
        else
            d.P_out += rating.u * d.e * static_cast<double>(N2[k]) * rating.I - out.P_cu;
    }
    d.B_tot = p.layout.B_tot;
    d.margin = p.layout.margin;
    d.fits = p.layout.fits;
    d.P_in = in.V1 * d.I1;
    d.eta = d.P_out / d.P_in;

    d.temperature = temperature(core, d.bobbin.tw, d.B_tot, d.P_cu + d.P_fe, in.T_ambient);
    d.insulation = insulation(in);
    const bool class_given = in.insulation_class.has_value();
    d.warnings.B_outside = !d.test && outside_loss_figures(d.B);
    d.warnings.test_B_outside = d.test && outside_loss_figures(d.B);
    d.warnings.B_replaced = d.test && in.B;
    d.warnings.hot = !class_given && above(d.temperature.T_estimate, in.T_winding);
    d.warnings.above_class_limit = class_given && above(d.temperature.T_estimate, d.insulation.T_lim);
    d.warnings.does_not_fit = !d.fits;
    if (depth == Depth::full)
        d.nearest = nearest_decisions(d);
}

double design_current_density(const Design_inputs& in, const Core_figures& figures)
{
    return in.J.value_or(J_def(figures.Ap));
}

}  // namespace design
