// SPDX-License-Identifier: MIT
#include "design/decisions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/constants.hpp"

namespace design {

namespace {

class Candidates {
public:
    // A decision between two boundaries: the nearer one counts.
    void add(Decision_kind kind, std::size_t winding, double value, double lower, double upper)
    {
        add(kind, winding, value, std::fabs(value - lower) <= std::fabs(upper - value) ? lower : upper);
    }

    void add(Decision_kind kind, std::size_t winding, double value, double boundary)
    {
        decisions[count++] = {kind, winding, value, boundary, std::fabs(value - boundary) / std::fabs(value)};
    }

    std::array<Decision, 3> nearest()
    {
        // Stable: of two equally near, the one decided first.
        std::stable_sort(decisions.begin(), decisions.begin() + static_cast<std::ptrdiff_t>(count),
                         [](const Decision& x, const Decision& y) { return x.distance < y.distance; });
        return {decisions[0], decisions[1], decisions[2]};
    }

private:
    // The primary turns and the fit; each secondary's turns; each winding's
    // strands, wire, turns per layer and interlayer test.
    std::array<Decision, 2 + max_secondaries + 4 * max_windings> decisions{};
    std::size_t count = 0;
};

// A ceiling: `value` rounded up to `rounded` in steps of `step`.
void add_ceiling(Candidates& c, Decision_kind kind, std::size_t winding, double value, std::int64_t rounded,
                 int step)
{
    const auto upper = static_cast<double>(rounded);
    c.add(kind, winding, value, upper - step, upper);
}

void add_winding(Candidates& c, std::size_t winding, const Winding_design& w)
{
    // The strand diameter against D_MAX, with the strands chosen and with
    // one fewer: sqrt(n / (n - 1)) times as thick.
    const Wire_choice& wire = w.wire;
    if (wire.n == 1) {
        c.add(Decision_kind::strands, winding, wire.d_need, D_MAX);
    } else {
        const double one_fewer = wire.d_need * std::sqrt(wire.n / (wire.n - 1.0));
        if (D_MAX - wire.d_need <= one_fewer - D_MAX)
            c.add(Decision_kind::strands, winding, wire.d_need, D_MAX);
        else
            c.add(Decision_kind::strands, winding, one_fewer, D_MAX);
    }
    const auto table = wire_table();
    if (wire.row == 0)
        c.add(Decision_kind::wire, winding, wire.d_need, wire.d);
    else
        c.add(Decision_kind::wire, winding, wire.d_need, table[wire.row - 1].d, wire.d);

    const Winding_layout& layout = w.layout;
    c.add(Decision_kind::turns_per_layer, winding, layout.tpl_exact, layout.tpl, layout.tpl + 1.0);
    if (layout.layers >= 2)
        c.add(Decision_kind::interlayer_film, winding, layout.U, U_IL);
}

}  // namespace

std::array<Decision, 3> nearest_decisions(const Transformer_design& d)
{
    Candidates c;
    add_ceiling(c, Decision_kind::primary_turns, 0, d.N1_exact, d.N1, 1);
    add_winding(c, 0, d.primary);
    for (std::size_t k = 0; k < d.secondary_count; ++k) {
        const Secondary_design& s = d.secondaries[k];
        const int step = s.tap != 0 ? 2 : 1;
        // The rounding of the last pass's need; the turns are never fewer.
        auto required = static_cast<std::int64_t>(ceil_eps(s.N_need));
        if (step == 2 && required % 2 != 0)
            ++required;
        add_ceiling(c, Decision_kind::secondary_turns, k + 1, s.N_need, required, step);
        add_winding(c, k + 1, s.winding);
    }
    c.add(Decision_kind::fit, 0, d.B_tot, d.bobbin.R);
    return c.nearest();
}

}  // namespace design
