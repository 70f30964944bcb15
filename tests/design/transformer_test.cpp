// SPDX-License-Identifier: MIT
#include "design/transformer.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design_inputs.hpp"
#include "tolerance.hpp"

#include "design/bobbin.hpp"
#include "design/cores.hpp"

namespace design {

namespace {

struct Winding_expected {
    std::int64_t N;
    int n;  // strands
    double d;
    double D;
    int tpl;
    std::int64_t layers;
    double t_il;
    double R20;
};

struct Secondary_expected {
    double V_fl;
    double regulation;
    bool minimal;
};

struct Hand_case {
    const char* name;
    Design_inputs inputs;
    std::int64_t N1;
    std::size_t iterations;
    bool fits;
    double B_act;
    double margin;
    double eta;
    double P_in;
    double dT;
    std::vector<Winding_expected> windings;  // the primary first
    std::vector<Secondary_expected> secondaries;
};

// Worked out from the design method's text apart from this code, to nine
// digits.
const std::vector<Hand_case>& hand_cases()
{
    static const std::vector<Hand_case> cases = {
        {"centre_tap",
         on("EI-66", 22, 230, 50, {{24, 1, true}}),
         1733,
         2,
         true,
         1.29934785,
         1.462,
         0.818074725,
         29.4584824,
         25.9406105,
         {{1733, 1, 0.212, 0.239, 121, 15, 0, 93.4403069}, {210, 1, 0.6, 0.649, 44, 5, 0, 1.72911541}},
         {{24.0992398, 15.64989, true}}},
        {"centre_tap_beside_another_at_60_hz",
         on("EI-96", 32, 120, 60, {{30, 2, true}, {6.3, 2, false}}),
         356,
         2,
         true,
         1.29984499,
         5.5008,
         0.871836656,
         84.328474,
         26.2813264,
         {{356, 1, 0.56, 0.606, 70, 6, 0, 3.79202476},
          {96, 1, 0.9, 0.959, 44, 3, 0, 0.457154208},
          {20, 1, 0.9, 0.959, 44, 1, 0, 0.102613129}},
         {{30.4371806, 6.31586078, true}, {6.32314675, 6.61737423, true}}},
        {"film_under_the_primary_and_the_high_voltage_winding",
         on("EI-96", 32, 230, 50, {{6.3, 3, false}, {250, 0.1, false}, {12, 0.5, true}}),
         819,
         2,
         true,
         1.29952757,
         6.5568,
         0.854831266,
         59.5089977,
         22.2486152,
         {{819, 1, 0.335, 0.372, 115, 8, 0.036, 24.1517508},
          {25, 1, 1.12, 1.184, 36, 1, 0, 0.0730807696},
          {955, 1, 0.212, 0.239, 179, 6, 0.025, 82.4995687},
          {48, 1, 0.45, 0.491, 87, 1, 0, 0.958976002}},
         {{6.54120004, 7.33133036, true}, {250.025981, 7.26601979, true}, {12.4879073, 7.94325402, true}}},
        {"four_secondaries",
         on("EI-84", 28, 230, 50, {{5, 2, false}, {12, 1, false}, {15, 0.5, true}, {24, 0.3, false}}),
         1070,
         2,
         true,
         1.29918057,
         3.9131,
         0.846303653,
         44.0920299,
         21.9228708,
         {{1070, 1, 0.28, 0.312, 120, 9, 0.036, 39.757358},
          {26, 1, 0.9, 0.959, 39, 1, 0, 0.104110478},
          {62, 1, 0.63, 0.679, 55, 2, 0, 0.535302661},
          {78, 1, 0.45, 0.491, 76, 2, 0, 1.39125186},
          {123, 1, 0.355, 0.392, 95, 2, 0, 3.66336748}},
         {{5.12704304, 9.00601002, true},
          {12.1788686, 9.4280864, true},
          {15.2948274, 9.62108119, true},
          {24.116259, 9.63247814, true}}},
        {"custom_core",
         custom(20, 30, 12, 32, 230, 50, {{24, 1, false}}),
         1398,
         2,
         true,
         1.29930447,
         4.1646,
         0.828991883,
         29.054414,
         24.2958915,
         {{1398, 1, 0.212, 0.239, 119, 12, 0, 80.7872926}, {165, 1, 0.6, 0.649, 43, 4, 0, 1.39080433}},
         {{24.0858733, 12.7047476, true}}},
        {"grain_oriented_at_60_hz",
         with_steel(on("EI-76.2", 25.4, 120, 60, {{24, 2, false}}), "M6"),
         490,
         2,
         true,
         1.49891845,
         4.0871,
         0.882787973,
         54.8532771,
         24.9686187,
         {{490, 1, 0.425, 0.466, 72, 7, 0, 7.3173801}, {107, 1, 0.85, 0.909, 37, 3, 0, 0.470125733}},
         {{24.2119066, 8.22807978, true}}},
        {"low_grade_at_60_hz",
         with_steel(on("EI-76.2", 25.4, 120, 60, {{24, 2, false}}), "M800-50A"),
         668,
         2,
         true,
         1.09950605,
         0.5495,
         0.818028807,
         58.7890173,
         35.3359451,
         {{668, 1, 0.425, 0.466, 72, 10, 0, 10.3677511}, {151, 1, 0.85, 0.909, 37, 5, 0, 0.736603019}},
         {{24.0455548, 12.8098257, true}}},
        {"six_strands_and_the_thickest_film",
         on("EI-150", 50, 230, 50, {{12, 30, false}}),
         336,
         2,
         true,
         1.29744833,
         8.0353,
         0.917453244,
         408.760038,
         31.9036951,
         {{336, 1, 0.95, 1.012, 67, 6, 0.075, 1.93107768}, {19, 6, 1.6, 1.67, 6, 4, 0, 0.00767607129}},
         {{12.5006074, 4.04256327, true}}},
        {"four_strands",
         on("EI-120", 40, 230, 50, {{6, 20, false}}),
         524,
         2,
         true,
         1.29992437,
         9.9444,
         0.884120095,
         141.231456,
         26.7001268,
         {{524, 1, 0.53, 0.576, 93, 6, 0.05, 7.64988414}, {15, 4, 1.5, 1.57, 8, 2, 0, 0.00773828968}},
         {{6.2432784, 5.45692576, true}}},
        {"tiny",
         on("EI-30", 10, 230, 50, {{9, 0.05, false}}),
         8384,
         6,
         true,
         1.29992437,
         1.2587,
         0.511602028,
         0.905035866,
         12.7242865,
         {{8384, 1, 0.032, 0.039, 319, 27, 0, 9209.44149}, {551, 1, 0.112, 0.13, 95, 6, 0, 56.5157623}},
         {{9.26036369, 63.230053, true}}},
        {"a_turn_fewer_would_do",
         on("EI-84", 28, 120, 60, {{6.3, 2.1, false}}),
         465,
         2,
         true,
         1.29978794,
         9.5649,
         0.732820444,
         18.7359713,
         19.1956206,
         {{465, 1, 0.25, 0.281, 133, 4, 0.036, 20.6211176}, {27, 1, 0.9, 0.959, 39, 1, 0, 0.0986876003}},
         {{6.53814419, 6.57063743, false}}},
        {"does_not_fit",
         on("EI-66", 22, 230, 50, {{30, 2, true}}),
         1733,
         3,
         false,
         1.29934785,
         -9.4357,
         0.805881696,
         74.8479803,
         47.2726268,
         {{1733, 1, 0.335, 0.372, 78, 23, 0, 43.2444944}, {276, 1, 0.85, 0.909, 31, 9, 0, 1.56350608}},
         {{30.1593087, 21.4554404, true}}},
        {"flux_density_and_current_density_given",
         with_B_J(on("EI-48", 28, 230, 50, {{12, 1, false}}), 1.7, 3.0),
         1432,
         2,
         true,
         1.69882375,
         0.8081,
         0.804418417,
         15.0523051,
         22.4053883,
         {{1432, 1, 0.17, 0.194, 107, 14, 0, 115.068053}, {82, 1, 0.67, 0.721, 28, 3, 0, 0.495971761}},
         {{12.1083514, 8.77113315, true}}},
    };
    return cases;
}

const Winding_design& winding(const Transformer_design& d, std::size_t j)
{
    return j == 0 ? d.primary : d.secondaries[j - 1].winding;
}

TEST(Design, GivesTheHandWorkedCases)
{
    for (const Hand_case& c : hand_cases()) {
        SCOPED_TRACE(c.name);
        const Design_result result = design_transformer(c.inputs);
        ASSERT_FALSE(result.rejection);
        const Transformer_design& d = result.design;
        EXPECT_EQ(d.N1, c.N1);
        EXPECT_EQ(d.iterations, c.iterations);
        EXPECT_EQ(d.fits, c.fits);
        EXPECT_EQ(d.warnings.does_not_fit, !c.fits);
        expect_close(d.B_act, c.B_act, "B_act");
        expect_close(d.margin, c.margin, "margin");
        expect_close(d.eta, c.eta, "efficiency");
        expect_close(d.P_in, c.P_in, "P_in");
        expect_close(d.temperature.dT, c.dT, "dT");
        ASSERT_EQ(d.secondary_count + 1, c.windings.size());
        for (std::size_t j = 0; j < c.windings.size(); ++j) {
            SCOPED_TRACE("winding " + std::to_string(j));
            const Winding_expected& expected = c.windings[j];
            const Winding_design& w = winding(d, j);
            EXPECT_EQ(w.N, expected.N);
            EXPECT_EQ(w.wire.n, expected.n);
            EXPECT_EQ(w.wire.d, expected.d);
            EXPECT_EQ(w.wire.D, expected.D);
            EXPECT_EQ(w.layout.tpl, expected.tpl);
            EXPECT_EQ(w.layout.layers, expected.layers);
            EXPECT_EQ(w.layout.t_il, expected.t_il);
            expect_close(w.layout.R20, expected.R20, "R20");
        }
        for (std::size_t k = 0; k < c.secondaries.size(); ++k) {
            SCOPED_TRACE("secondary " + std::to_string(k + 1));
            const Secondary_design& s = d.secondaries[k];
            const Secondary_expected& expected = c.secondaries[k];
            expect_close(s.V_fl, expected.V_fl, "V_fl");
            expect_close(s.regulation, expected.regulation, "regulation");
            EXPECT_EQ(s.minimal, expected.minimal);
            EXPECT_EQ(s.tap, c.inputs.secondaries[k].ct ? s.winding.N / 2 : 0);
        }
    }
}

// What holds in every design, whatever its figures.
TEST(Design, KeepsItsOwnIdentities)
{
    for (const Hand_case& c : hand_cases()) {
        SCOPED_TRACE(c.name);
        const Transformer_design d = design_transformer(c.inputs).design;
        // Every watt that goes in comes out, or heats the copper or the iron.
        EXPECT_NEAR(d.P_in, d.P_out + d.P_cu + d.P_fe, 1e-12 * d.P_in);
        for (std::size_t k = 0; k < d.secondary_count; ++k) {
            const Secondary_design& s = d.secondaries[k];
            // Never below the voltage asked, and higher with the load off.
            EXPECT_GE(s.V_fl, c.inputs.secondaries[k].V - 1e-9) << k;
            EXPECT_GT(s.V_nl, s.V_fl) << k;
            if (c.inputs.secondaries[k].ct) {
                EXPECT_EQ(s.winding.N % 2, 0) << k;
            }
            // Turns that never decrease, ending at the design's.
            for (std::size_t pass = 1; pass < d.iterations; ++pass)
                EXPECT_LE(d.N2_history[pass - 1][k], d.N2_history[pass][k]) << k;
            EXPECT_EQ(d.N2_history[d.iterations - 1][k], s.winding.N) << k;
        }
        // The actual density never exceeds the one designed for.
        for (std::size_t j = 0; j <= d.secondary_count; ++j)
            EXPECT_LE(winding(d, j).wire.J_actual, d.J) << j;
    }
}

struct Rejection_case {
    const char* name;
    Design_inputs inputs;
    Rejection_reason reason;
    std::size_t winding;
};

TEST(Design, RejectsWhatTheMethodCannotDesign)
{
    Design_inputs thin_wire = on("EI-30", 10, 230, 50, {{1, 5, false}});
    thin_wire.J = 100;
    // Near the load at which the secondary turns run away: they rise a
    // turn or so a pass for over a hundred passes.
    Design_inputs runaway = on("EI-30", 12, 230, 50, {{6, 0.0053162, false}});
    runaway.J = 25;
    Design_inputs weak_flux = worked_example();
    weak_flux.B = 1e-9;
    const Rejection_case cases[] = {
        {"secondary of 150 A", on("EI-48", 28, 230, 50, {{5, 150, false}}),
         Rejection_reason::too_many_strands, 1},
        {"primary of 12 V for 840 W", on("EI-150", 50, 12, 50, {{120, 7, false}}),
         Rejection_reason::too_many_strands, 0},
        {"5 A in thin wire", thin_wire, Rejection_reason::resistive_drop_too_large, 1},
        {"runaway", runaway, Rejection_reason::no_convergence, 0},
        {"a primary of 2.4e12 turns", weak_flux, Rejection_reason::turns_out_of_range, 0},
        {"a secondary under a turn", on("EI-48", 28, 230, 50, {{12, 1, false}, {1e-12, 1, false}}),
         Rejection_reason::turns_out_of_range, 2},
        {"automatic, 720 W", automatic(230, 50, {{24, 30, false}}), Rejection_reason::no_lamination_fits, 0},
        {"automatic, 1200 W in strands", automatic(230, 50, {{12, 100, false}}),
         Rejection_reason::no_lamination_fits, 0},
    };
    for (const Rejection_case& c : cases) {
        const Design_result result = design_transformer(c.inputs);
        ASSERT_TRUE(result.rejection) << c.name;
        EXPECT_EQ(result.rejection->reason, c.reason) << c.name;
        EXPECT_EQ(result.rejection->winding, c.winding) << c.name;
    }
}

// That `holds()` is true, asked in a child process where the platform
// makes one, so that a fault that kills the process fails this test alone.
template <typename Check>
void expect_in_a_child(const Check& holds, const char* what)
{
#if GTEST_HAS_DEATH_TEST && !defined(ZELPOMIX_NO_CHILD_PROCESSES)
    EXPECT_EXIT(std::exit(holds() ? 0 : 1), testing::ExitedWithCode(0), "") << what;
#else
    EXPECT_TRUE(holds()) << what;
#endif
}

// A winding of which not one turn fits a layer is rejected before its
// layers are counted. Each case is made in a child process where the
// platform has them, so that a count made with no turn a layer (an
// integer division by zero) fails this test alone and not the whole run.
TEST(Design, RejectsAWireWiderThanTheTraverseBeforeCountingItsLayers)
{
    const Rejection_case cases[] = {
        // A traverse of 12 - 0.5 - 1.6 = 0.4 mm: the secondary's 0.6 mm
        // does not fit it, the primary's 0.224 mm does.
        {"secondary's wire", custom(20, 20, 10, 2.5, 230, 50, {{12, 2, false}}),
         Rejection_reason::no_turn_fits_a_layer, 1},
        // A traverse of 0.05 mm: not even the primary's.
        {"primary's wire", custom(20, 20, 10, 2.15, 230, 50, {{12, 2, false}}),
         Rejection_reason::no_turn_fits_a_layer, 0},
    };
    for (const Rejection_case& c : cases) {
        const auto rejected_so = [&c] {
            const Design_result result = design_transformer(c.inputs);
            return result.rejection && result.rejection->reason == c.reason
                   && result.rejection->winding == c.winding;
        };
        expect_in_a_child(rejected_so, c.name);
    }
    const auto layout_fails = [] {
        // 0.649 mm at a pitch of 1.05 across a traverse of 0.5 mm.
        const Bobbin narrow{0.8, 0.8, 0.5, 5, 100};
        const Winding winding{10, {1, 61, 0.6, 0.649, 0.6, 1}, 10, false};
        return lay_out(narrow, std::span(&winding, 1), 75).no_turn_fits == 0u;
    };
    expect_in_a_child(layout_fails, "a layout");
}

struct Automatic_case {
    Design_inputs inputs;
    const char* lamination;
    double margin;
};

TEST(Design, AutomaticTakesTheFirstLaminationThatFits)
{
    const Automatic_case cases[] = {
        {automatic(230, 50, {{12, 1, false}}), "EI-54", 0.2681},
        {automatic(230, 50, {{9, 0.05, false}}), "EI-30", 1.2587},
        {automatic(230, 50, {{15, 4, true}, {5, 1, false}}), "EI-84", 1.6559},
    };
    for (const Automatic_case& c : cases) {
        SCOPED_TRACE(c.lamination);
        const Design_result result = design_transformer(c.inputs);
        ASSERT_FALSE(result.rejection);
        const Transformer_design& d = result.design;
        ASSERT_TRUE(d.lamination);
        EXPECT_STREQ(laminations()[*d.lamination].name, c.lamination);
        EXPECT_TRUE(d.fits);
        expect_close(d.margin, c.margin, "margin");
        // Square stacked, and the design that lamination gives.
        const double a = laminations()[*d.lamination].a;
        EXPECT_EQ(d.core.S, a);
        Design_inputs given = c.inputs;
        given.core = {Core_kind::lamination, *d.lamination, a, {}};
        EXPECT_EQ(design_transformer(given).design.margin, d.margin);
        // The one before it, if any, does not fit.
        if (*d.lamination > 0) {
            given.core.lamination = *d.lamination - 1;
            given.core.S = laminations()[given.core.lamination].a;
            const Design_result smaller = design_transformer(given);
            EXPECT_TRUE(smaller.rejection || !smaller.design.fits);
        }
    }
}

TEST(Design, WarnsOfFluxDensityOutsideTheLossFiguresRangeAndOfAHotWinding)
{
    // The worked example at 1.30 T, winding estimated at 48.7 degrees C.
    EXPECT_FALSE(design_transformer(worked_example()).design.warnings.B_outside);
    EXPECT_FALSE(design_transformer(worked_example()).design.warnings.hot);
    for (const double B : {0.79, 1.61, 2.0}) {
        Design_inputs in = worked_example();
        in.B = B;
        EXPECT_TRUE(design_transformer(in).design.warnings.B_outside) << B;
    }
    for (const double B : {0.8, 1.6}) {
        Design_inputs in = worked_example();
        in.B = B;
        EXPECT_FALSE(design_transformer(in).design.warnings.B_outside) << B;
    }
    Design_inputs cool = worked_example();
    cool.T_winding = 40;
    const Transformer_design d = design_transformer(cool).design;
    EXPECT_TRUE(d.warnings.hot) << d.temperature.T_estimate;
    EXPECT_FALSE(d.warnings.does_not_fit);
}

TEST(Design, NamesTheDecisionsNearestTheirBoundaries)
{
    // The worked example: V1 tpv = 1871.3197 rounded up to 1872, the
    // primary's 121.9716 turns a layer down to 121, the secondary's
    // 114.8003 turns needed up to 115. The wires (1.7 % and 1.1 %), the
    // fit (8.4 %) and the interlayer test come after them.
    const Transformer_design d = design_transformer(worked_example()).design;
    struct Expected {
        Decision_kind kind;
        std::size_t winding;
        double boundary;
        double distance;
    };
    const Expected expected[] = {
        {Decision_kind::primary_turns, 0, 1871, 1.708419658e-4},
        {Decision_kind::turns_per_layer, 0, 122, 2.32876712e-4},
        {Decision_kind::secondary_turns, 1, 115, 1.739439245e-3},
    };
    for (std::size_t i = 0; i < d.nearest.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.nearest[i].kind, expected[i].kind);
        EXPECT_EQ(d.nearest[i].winding, expected[i].winding);
        EXPECT_EQ(d.nearest[i].boundary, expected[i].boundary);
        expect_close(d.nearest[i].distance, expected[i].distance, "distance");
    }
}

}  // namespace

}  // namespace design
