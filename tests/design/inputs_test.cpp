// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "design_inputs.hpp"

#include "design/cores.hpp"
#include "design/transformer.hpp"

namespace design {

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

using Change = std::function<void(Design_inputs&)>;

struct Invalid_case {
    const char* name;
    Change change;  // made to the worked example
    Design_input input;
    Input_fault fault;
    std::size_t winding = 0;
};

void to_custom(Design_inputs& in, Core_geometry core)
{
    in.core.kind = Core_kind::custom;
    in.core.custom = core;
}

// The change made to the worked example, refused by `validate` as the case
// says, and by the design with it: no design, and no suggestion either.
void expect_refused(const Invalid_case& c)
{
    Design_inputs in = worked_example();
    c.change(in);
    const auto rejection = validate(in);
    ASSERT_TRUE(rejection) << c.name;
    EXPECT_EQ(rejection->reason, Rejection_reason::invalid_input) << c.name;
    EXPECT_EQ(rejection->input, c.input) << c.name;
    EXPECT_EQ(rejection->fault, c.fault) << c.name;
    EXPECT_EQ(rejection->winding, c.winding) << c.name;
    const Design_result result = design_transformer(in);
    ASSERT_TRUE(result.rejection) << c.name;
    EXPECT_EQ(result.rejection->input, c.input) << c.name;
    EXPECT_FALSE(result.fit) << c.name;
    EXPECT_EQ(result.alternative_count, 0u) << c.name;
    EXPECT_EQ(result.nearest_all_count, 0u) << c.name;
}

TEST(Validate, NamesTheFirstInputAtFaultAndWhy)
{
    using I = Design_input;
    using F = Input_fault;
    const Invalid_case cases[] = {
        {"no mains", [](Design_inputs& in) { in.V1 = 0; }, I::V1, F::not_positive},
        {"negative mains", [](Design_inputs& in) { in.V1 = -230; }, I::V1, F::not_positive},
        {"mains NaN", [](Design_inputs& in) { in.V1 = nan; }, I::V1, F::not_finite},
        {"mains infinite", [](Design_inputs& in) { in.V1 = inf; }, I::V1, F::not_finite},
        {"55 Hz", [](Design_inputs& in) { in.f = 55; }, I::f, F::not_50_or_60},
        {"frequency NaN", [](Design_inputs& in) { in.f = nan; }, I::f, F::not_50_or_60},
        {"no secondary", [](Design_inputs& in) { in.secondary_count = 0; }, I::secondary_count,
         F::not_1_to_4},
        {"five secondaries", [](Design_inputs& in) { in.secondary_count = 5; }, I::secondary_count,
         F::not_1_to_4},
        {"second secondary of 0 V",
         [](Design_inputs& in) {
             in.secondaries[1] = {0, 1, false};
             in.secondary_count = 2;
         },
         I::secondary_V, F::not_positive, 2},
        {"current NaN", [](Design_inputs& in) { in.secondaries[0].I = nan; }, I::secondary_I, F::not_finite,
         1},
        {"negative current", [](Design_inputs& in) { in.secondaries[0].I = -1; }, I::secondary_I,
         F::not_positive, 1},
        {"no such lamination", [](Design_inputs& in) { in.core.lamination = laminations().size(); },
         I::lamination, F::not_in_table},
        {"no stack", [](Design_inputs& in) { in.core.S = 0; }, I::S, F::not_positive},
        {"a stack over a metre", [](Design_inputs& in) { in.core.S = 1001; }, I::S, F::too_large},
        {"custom tongue negative",
         [](Design_inputs& in) {
             to_custom(in, {-20, 30, 12, 32});
         },
         I::tongue, F::not_positive},
        {"custom stack NaN",
         [](Design_inputs& in) {
             to_custom(in, {20, nan, 12, 32});
         },
         I::S, F::not_finite},
        {"custom window infinite",
         [](Design_inputs& in) {
             to_custom(in, {20, 30, inf, 32});
         },
         I::window_width, F::not_finite},
        {"custom window too high",
         [](Design_inputs& in) {
             to_custom(in, {20, 30, 12, 1e4});
         },
         I::window_height, F::too_large},
        // A tongue of 20 has a bobbin of 0.8: 0.75 + 0.8 mm of width and
        // 0.5 + 1.6 mm of height go to the bobbin and its clearances.
        {"custom window no wider than the bobbin",
         [](Design_inputs& in) {
             to_custom(in, {20, 30, 1.55, 32});
         },
         I::window_width, F::no_room},
        {"custom window no higher than the bobbin",
         [](Design_inputs& in) {
             to_custom(in, {20, 30, 12, 2.1});
         },
         I::window_height, F::no_room},
        {"no such steel", [](Design_inputs& in) { in.steel = 3; }, I::steel, F::not_in_table},
        {"no flux", [](Design_inputs& in) { in.B = 0; }, I::B, F::not_positive},
        {"flux above saturation", [](Design_inputs& in) { in.B = 2.6; }, I::B, F::too_large},
        {"no current density", [](Design_inputs& in) { in.J = 0; }, I::J, F::not_positive},
        {"current density infinite", [](Design_inputs& in) { in.J = inf; }, I::J, F::not_finite},
        {"no iron", [](Design_inputs& in) { in.stacking_factor = 0; }, I::stacking_factor, F::not_positive},
        {"more iron than stack", [](Design_inputs& in) { in.stacking_factor = 1.01; }, I::stacking_factor,
         F::above_one},
        {"winding at 221", [](Design_inputs& in) { in.T_winding = 221; }, I::T_winding, F::out_of_range},
        {"winding at -41", [](Design_inputs& in) { in.T_winding = -41; }, I::T_winding, F::out_of_range},
        {"winding temperature NaN", [](Design_inputs& in) { in.T_winding = nan; }, I::T_winding,
         F::not_finite},
        {"ambient at 90", [](Design_inputs& in) { in.T_ambient = 90; }, I::T_ambient, F::out_of_range},
        {"negative wall", [](Design_inputs& in) { in.bobbin_wall = -0.1; }, I::bobbin_wall, F::negative},
        {"cheek NaN", [](Design_inputs& in) { in.bobbin_cheek = nan; }, I::bobbin_cheek, F::not_finite},
        // EI-48's window is 8 x 24.
        {"wall filling the window", [](Design_inputs& in) { in.bobbin_wall = 7.25; }, I::bobbin_wall,
         F::no_room},
        {"cheeks filling the window", [](Design_inputs& in) { in.bobbin_cheek = 11.75; }, I::bobbin_cheek,
         F::no_room},
    };
    for (const Invalid_case& c : cases)
        expect_refused(c);
}

TEST(Validate, AcceptsTheEdgesOfEachRange)
{
    const Change edges[] = {
        [](Design_inputs& in) { in.f = 60; },
        [](Design_inputs& in) { in.stacking_factor = 1; },
        [](Design_inputs& in) { in.B = 2.5; },
        [](Design_inputs& in) { in.T_winding = 220; },
        [](Design_inputs& in) { in.T_winding = -40; },
        [](Design_inputs& in) { in.T_ambient = 85; },
        [](Design_inputs& in) { in.bobbin_wall = 0; },
        [](Design_inputs& in) { in.core.S = 1000; },
        [](Design_inputs& in) {
            for (std::size_t k = 1; k < max_secondaries; ++k)
                in.secondaries[k] = {5, 0.1, k % 2 == 0};
            in.secondary_count = max_secondaries;
        },
        // A core's stack is not read for the automatic core, nor a
        // custom core's dimensions for a lamination.
        [](Design_inputs& in) {
            in.core.kind = Core_kind::automatic;
            in.core.S = nan;
        },
        [](Design_inputs& in) {
            in.core.custom = {nan, -1, 0, inf};
        },
    };
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        Design_inputs in = worked_example();
        edges[i](in);
        EXPECT_FALSE(validate(in)) << i;
    }
}

// What version 2 of the method refuses: a load or a class not in its
// lists, a full wave winding whose tap is refused, and a test coil that is
// not a count of turns and a voltage read together on a core of its own.
TEST(Validate, NamesTheFirstNewInputAtFaultAndWhy)
{
    using I = Design_input;
    using F = Input_fault;
    const Invalid_case cases[] = {
        {"no such load", [](Design_inputs& in) { in.secondaries[0].load = static_cast<Load>(3); },
         I::secondary_load, F::not_in_table, 1},
        {"second secondary in full wave with its tap refused",
         [](Design_inputs& in) {
             in.secondaries[1] = {12, 1, false, Load::full_wave};
             in.secondary_count = 2;
         },
         I::secondary_centre_tap, F::needs_centre_tap, 2},
        {"no such class", [](Design_inputs& in) { in.insulation_class = 4; }, I::insulation_class,
         F::not_in_table},
        {"test turns alone", [](Design_inputs& in) { in.test_turns = 10; }, I::test_voltage, F::missing},
        {"test voltage alone", [](Design_inputs& in) { in.test_voltage = 2.3; }, I::test_turns, F::missing},
        {"half a test turn",
         [](Design_inputs& in) {
             in.test_turns = 0.5;
             in.test_voltage = 0.1;
         },
         I::test_turns, F::not_whole},
        {"ten and a half test turns",
         [](Design_inputs& in) {
             in.test_turns = 10.5;
             in.test_voltage = 2.3;
         },
         I::test_turns, F::not_whole},
        {"no test turns",
         [](Design_inputs& in) {
             in.test_turns = 0;
             in.test_voltage = 2.3;
         },
         I::test_turns, F::not_positive},
        {"negative test turns",
         [](Design_inputs& in) {
             in.test_turns = -10;
             in.test_voltage = 2.3;
         },
         I::test_turns, F::not_positive},
        {"test turns NaN",
         [](Design_inputs& in) {
             in.test_turns = nan;
             in.test_voltage = 2.3;
         },
         I::test_turns, F::not_finite},
        {"test turns infinite",
         [](Design_inputs& in) {
             in.test_turns = inf;
             in.test_voltage = 2.3;
         },
         I::test_turns, F::not_finite},
        {"no test voltage",
         [](Design_inputs& in) {
             in.test_turns = 10;
             in.test_voltage = 0;
         },
         I::test_voltage, F::not_positive},
        {"negative test voltage",
         [](Design_inputs& in) {
             in.test_turns = 10;
             in.test_voltage = -2.3;
         },
         I::test_voltage, F::not_positive},
        {"test voltage NaN",
         [](Design_inputs& in) {
             in.test_turns = 10;
             in.test_voltage = nan;
         },
         I::test_voltage, F::not_finite},
        {"a test coil on the automatic core",
         [](Design_inputs& in) {
             in.test_turns = 10;
             in.test_voltage = 2.3;
             in.core.kind = Core_kind::automatic;
         },
         I::test_turns, F::needs_given_core},
    };
    for (const Invalid_case& c : cases)
        expect_refused(c);
}

TEST(Validate, AcceptsTheNewInputsAtTheirEdges)
{
    const Change edges[] = {
        // A full wave winding is centre-tapped whether its tap is asked
        // for or not said; a bridge's may be refused.
        [](Design_inputs& in) {
            in.secondaries[0] = {12, 1, true, Load::full_wave};
        },
        [](Design_inputs& in) {
            in.secondaries[0] = {12, 1, {}, Load::full_wave};
        },
        [](Design_inputs& in) {
            in.secondaries[0] = {12, 1, false, Load::bridge};
        },
        [](Design_inputs& in) { in.insulation_class = 3; },
        [](Design_inputs& in) {
            in.test_turns = 1;
            in.test_voltage = 1e-3;
        },
        [](Design_inputs& in) {
            in.test_turns = 10;
            in.test_voltage = 2.3;
            to_custom(in, {20, 30, 12, 32});
        },
        // A tongue of 20 has a bobbin of 0.8: a window of 2.05 x 32 leaves
        // 0.5 mm of radial room, one of 12 x 2.6 a traverse of 0.5 mm.
        [](Design_inputs& in) {
            to_custom(in, {20, 30, 2.05, 32});
        },
        [](Design_inputs& in) {
            to_custom(in, {20, 30, 12, 2.6});
        },
    };
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        Design_inputs in = worked_example();
        edges[i](in);
        EXPECT_FALSE(validate(in)) << i;
    }
}

// Every figure of a design, by name.
std::vector<std::pair<std::string, double>> figures_of(const Transformer_design& d)
{
    std::vector<std::pair<std::string, double>> figures = {
        {"Ae", d.figures.Ae},
        {"Alam", d.figures.Alam},
        {"m_fe", d.figures.m_fe},
        {"Ap", d.figures.Ap},
        {"J", d.J},
        {"tw", d.bobbin.tw},
        {"tc", d.bobbin.tc},
        {"L", d.bobbin.L},
        {"R", d.bobbin.R},
        {"P0", d.bobbin.P0},
        {"tpv", d.tpv},
        {"N1_exact", d.N1_exact},
        {"B_act", d.B_act},
        {"p", d.p},
        {"P_fe", d.P_fe},
        {"I_fe", d.I_fe},
        {"primary_P_cu", d.primary_P_cu},
        {"B_tot", d.B_tot},
        {"margin", d.margin},
        {"e", d.e},
        {"I1L", d.I1L},
        {"I1", d.I1},
        {"P_in", d.P_in},
        {"rated", d.rated},
        {"P_out", d.P_out},
        {"P_cu", d.P_cu},
        {"eta", d.eta},
        {"copper_mass", d.copper_mass},
        {"At", d.temperature.At},
        {"psi", d.temperature.psi},
        {"dT", d.temperature.dT},
        {"T_estimate", d.temperature.T_estimate},
    };
    const auto add_winding = [&figures](const std::string& name, const Winding_design& w) {
        const Winding_layout& l = w.layout;
        for (const auto& [what, value] :
             std::initializer_list<std::pair<const char*, double>>{{"d", w.wire.d},
                                                                   {"D", w.wire.D},
                                                                   {"d_need", w.wire.d_need},
                                                                   {"J_actual", w.wire.J_actual},
                                                                   {"tpl_exact", l.tpl_exact},
                                                                   {"U", l.U},
                                                                   {"t_il", l.t_il},
                                                                   {"b", l.b},
                                                                   {"ins", l.ins},
                                                                   {"r_s", l.r_s},
                                                                   {"r_m", l.r_m},
                                                                   {"MLT", l.MLT},
                                                                   {"l_w", l.l_w},
                                                                   {"l", l.l},
                                                                   {"wire_to_buy", l.wire_to_buy},
                                                                   {"copper_mass", l.copper_mass},
                                                                   {"R20", l.R20},
                                                                   {"R_hot", l.R_hot}})
            figures.emplace_back(name + " " + what, value);
    };
    add_winding("primary", d.primary);
    for (std::size_t k = 0; k < d.secondary_count; ++k) {
        const Secondary_design& s = d.secondaries[k];
        const std::string name = "secondary " + std::to_string(k + 1);
        add_winding(name, s.winding);
        figures.emplace_back(name + " N_need", s.N_need);
        figures.emplace_back(name + " V_fl", s.V_fl);
        figures.emplace_back(name + " V_nl", s.V_nl);
        figures.emplace_back(name + " regulation", s.regulation);
        figures.emplace_back(name + " P_cu", s.P_cu);
    }
    for (const Decision& decision : d.nearest) {
        figures.emplace_back("decision value", decision.value);
        figures.emplace_back("decision distance", decision.distance);
    }
    return figures;
}

// A design, or a rejection: never a figure that is infinite, not a
// number or (but for the margin and a winding below freezing) negative.
void expect_sound(const Design_inputs& in, const std::string& where)
{
    const Design_result result = design_transformer(in);
    if (result.rejection)
        return;
    const Transformer_design& d = result.design;
    for (const auto& [name, value] : figures_of(d)) {
        ASSERT_TRUE(std::isfinite(value)) << where << ": " << name << " = " << value;
        if (name != "margin" && name != "T_estimate") {
            ASSERT_GE(value, 0.0) << where << ": " << name;
        }
    }
    ASSERT_GE(d.N1, 1) << where;
    ASSERT_GE(d.bobbin.R, 0.0) << where;
    for (std::size_t k = 0; k < d.secondary_count; ++k) {
        ASSERT_GE(d.secondaries[k].winding.N, 1) << where;
        ASSERT_GE(d.secondaries[k].V_fl, in.secondaries[k].V * (1 - 1e-9)) << where;
    }
}

using Field = std::function<void(Design_inputs&, double)>;

const std::vector<std::pair<const char*, Field>>& fields()
{
    static const std::vector<std::pair<const char*, Field>> all = {
        {"V1", [](Design_inputs& in, double x) { in.V1 = x; }},
        {"V2", [](Design_inputs& in, double x) { in.secondaries[0].V = x; }},
        {"I2", [](Design_inputs& in, double x) { in.secondaries[0].I = x; }},
        {"V3", [](Design_inputs& in, double x) { in.secondaries[1].V = x; }},
        {"I3", [](Design_inputs& in, double x) { in.secondaries[1].I = x; }},
        {"S", [](Design_inputs& in, double x) { in.core.S = in.core.custom.S = x; }},
        {"a", [](Design_inputs& in, double x) { in.core.custom.a = x; }},
        {"w", [](Design_inputs& in, double x) { in.core.custom.w = x; }},
        {"h", [](Design_inputs& in, double x) { in.core.custom.h = x; }},
        {"B", [](Design_inputs& in, double x) { in.B = x; }},
        {"J", [](Design_inputs& in, double x) { in.J = x; }},
        {"SF", [](Design_inputs& in, double x) { in.stacking_factor = x; }},
        {"T_winding", [](Design_inputs& in, double x) { in.T_winding = x; }},
        {"bobbin_wall", [](Design_inputs& in, double x) { in.bobbin_wall = x; }},
        {"bobbin_cheek", [](Design_inputs& in, double x) { in.bobbin_cheek = x; }},
    };
    return all;
}

const double extremes[] = {
    std::numeric_limits<double>::denorm_min(), 1e-300, 1e-12, 1e-3, 0.5, 2.4, 3, 40, 1e3, 1e12, 1e300,
    std::numeric_limits<double>::max(),
};

// Two secondaries, one centre-tapped, on each kind of core.
std::vector<Design_inputs> bases()
{
    std::vector<Design_inputs> all = {
        on("EI-48", 28, 230, 50, {{12, 1, false}, {30, 0.2, true}}),
        custom(20, 30, 12, 32, 120, 60, {{12, 1, false}, {30, 0.2, true}}),
        automatic(230, 50, {{12, 1, false}, {30, 0.2, true}}),
    };
    return all;
}

TEST(Design, HasOnlySoundFiguresForAnyOneInputAtAnExtreme)
{
    for (const Design_inputs& base : bases())
        for (const auto& [name, set] : fields())
            for (const double x : extremes) {
                Design_inputs in = base;
                set(in, x);
                expect_sound(in, std::string(name) + " = " + std::to_string(x));
            }
}

TEST(Design, HasOnlySoundFiguresForInputsAtExtremesTogether)
{
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(extremes) - 1);
    std::uniform_int_distribution<int> coin(0, 2);
    for (int trial = 0; trial < 3000; ++trial) {
        for (const Design_inputs& base : bases()) {
            Design_inputs in = base;
            std::string where;
            for (const auto& [name, set] : fields()) {
                if (coin(random) != 0)
                    continue;
                const double x = extremes[pick(random)];
                set(in, x);
                where += std::string(name) + " = " + std::to_string(x) + " ";
            }
            expect_sound(in, where);
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

}  // namespace

}  // namespace design
