// SPDX-License-Identifier: MIT
#include "design/decisions.hpp"

#include <cmath>
#include <cstdint>

#include "design/constants.hpp"
#include "design/steels.hpp"

namespace design {

namespace {

// A decision between two boundaries: the nearer one counts.
void add_between(Nearest& n, Decision_kind kind, std::size_t winding, double value, double lower,
                 double upper)
{
    n.add(
        decision(kind, winding, value, std::fabs(value - lower) <= std::fabs(upper - value) ? lower : upper));
}

// A ceiling: `value` rounded up to `rounded` in steps of `step`.
void add_ceiling(Nearest& n, Decision_kind kind, std::size_t winding, double value, double rounded, int step)
{
    add_between(n, kind, winding, value, rounded - step, rounded);
}

void add_winding(Nearest& n, std::size_t winding, const Winding_design& w)
{
    // The strand diameter against D_MAX, with the strands chosen and with
    // one fewer: sqrt(n / (n - 1)) times as thick.
    const Wire_choice& wire = w.wire;
    if (wire.n == 1) {
        n.add(decision(Decision_kind::strands, winding, wire.d_need, D_MAX));
    } else {
        const double one_fewer = wire.d_need * std::sqrt(wire.n / (wire.n - 1.0));
        if (D_MAX - wire.d_need <= one_fewer - D_MAX)
            n.add(decision(Decision_kind::strands, winding, wire.d_need, D_MAX));
        else
            n.add(decision(Decision_kind::strands, winding, one_fewer, D_MAX));
    }
    const auto table = wire_table();
    if (wire.row == 0)
        n.add(decision(Decision_kind::wire, winding, wire.d_need, wire.d));
    else
        add_between(n, Decision_kind::wire, winding, wire.d_need, table[wire.row - 1].d, wire.d);

    const Winding_layout& layout = w.layout;
    add_between(n, Decision_kind::turns_per_layer, winding, layout.tpl_exact, layout.tpl, layout.tpl + 1.0);
    if (layout.layers >= 2)
        n.add(decision(Decision_kind::interlayer_film, winding, layout.U, U_IL));
}

void add_order(Nearest& n, std::size_t winding, const Wire_order& order)
{
    add_ceiling(n, Decision_kind::strand_length, winding, order.tenths_exact, order.strand_length * 10.0, 1);
    add_ceiling(n, Decision_kind::buy_mass, winding, order.buy_mass_exact, order.buy_mass, 1);
}

}  // namespace

void Nearest::add(const Decision& d)
{
    std::size_t at = count;
    while (at > 0 && d.distance < top[at - 1].distance)
        --at;
    if (at == top.size())
        return;
    for (std::size_t i = count < top.size() ? count : top.size() - 1; i > at; --i)
        top[i] = top[i - 1];
    top[at] = d;
    if (count < top.size())
        ++count;
}

Decision decision(Decision_kind kind, std::size_t winding, double value, double boundary, Design_run run,
                  std::size_t run_index)
{
    return {kind, winding, value, boundary, std::fabs(value - boundary) / std::fabs(value), run, run_index};
}

std::array<Decision, 3> nearest_decisions(const Transformer_design& d)
{
    Nearest n;
    add_ceiling(n, Decision_kind::primary_turns, 0, d.N1_exact, static_cast<double>(d.N1), 1);
    add_winding(n, 0, d.primary);
    for (std::size_t k = 0; k < d.secondary_count; ++k) {
        const Secondary_design& s = d.secondaries[k];
        const int step = s.tap != 0 ? 2 : 1;
        // The rounding of the last pass's need; the turns are never fewer.
        auto required = static_cast<std::int64_t>(ceil_eps(s.N_need));
        if (step == 2 && required % 2 != 0)
            ++required;
        add_ceiling(n, Decision_kind::secondary_turns, k + 1, s.N_need, static_cast<double>(required), step);
        add_winding(n, k + 1, s.winding);
    }
    n.add(decision(Decision_kind::fit, 0, d.B_tot, d.bobbin.R));
    // Every design makes more than three decisions.
    const auto top = n.decisions();
    return {top[0], top[1], top[2]};
}

void add_design_decisions(Nearest& n, const Transformer_design& d)
{
    // The three nearest of the design's first list are the only ones of it
    // that can be among the three nearest of all.
    for (const Decision& first : d.nearest)
        n.add(first);
    add_order(n, 0, d.primary.order);
    for (std::size_t k = 0; k < d.secondary_count; ++k)
        add_order(n, k + 1, d.secondaries[k].winding.order);
    if (!d.insulation.assumed)
        n.add(decision(Decision_kind::class_limit, 0, d.temperature.T_estimate, d.insulation.T_lim));
    if (d.test)
        add_between(n, Decision_kind::test_flux, 0, d.test->B_test, B_lowest, B_highest);
}

}  // namespace design
