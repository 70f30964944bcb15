// SPDX-License-Identifier: MIT
// A core of unknown steel measured with a test coil (M16): the turns per
// volt it reads, the flux density it implies, and the warnings.

#include <gtest/gtest.h>

#include "design_inputs.hpp"
#include "tolerance.hpp"

#include "design/transformer.hpp"

namespace design {

namespace {

// EI-84 x 28, a coil of 10 turns reading 2.3 V at 230 V: 23 V a turn,
// 1000 primary turns exactly, 1.3901 T.
Design_inputs measured() { return with_test_coil(on("EI-84", 28, 230, 50, {{16.1, 1, false}}), 10, 2.3); }

TEST(TestCoil, GivesTheTurnsPerVoltAndTheFluxDensity)
{
    const Design_result result = design_transformer(measured());
    ASSERT_FALSE(result.rejection);
    const Transformer_design& d = result.design;
    ASSERT_TRUE(d.test);
    expect_close(d.test->e_t, 0.23, "e_t");
    expect_close(d.test->B_test, 1.39012321, "B_test");
    EXPECT_EQ(d.B, d.test->B_test);
    expect_close(d.tpv, 10 / 2.3, "tpv");
    // 230 x 10 / 2.3 is 1000 exactly, 1000.0000000000001 in floating
    // point: not 1001.
    EXPECT_EQ(d.N1, 1000);
    expect_close(d.B_act, 1.39012321, "B_act");
    EXPECT_EQ(d.iterations, 2);
    // 16.1 x 1000 / 230 is 70 exactly, 70.00000000000001 in floating
    // point: not 71.
    EXPECT_EQ(d.N2_history[0][0], 70);
    EXPECT_EQ(d.secondaries[0].winding.N, 76);
    EXPECT_EQ(d.primary.wire.d, 0.190);
    EXPECT_EQ(d.primary.layout.layers, 6);
    EXPECT_EQ(d.primary.layout.t_il, 0.025);
    expect_close(d.margin, 8.9247, "margin");
    expect_close(d.eta, 0.763833551, "efficiency");
    EXPECT_FALSE(d.warnings.B_outside);
    EXPECT_FALSE(d.warnings.test_B_outside);
    EXPECT_FALSE(d.warnings.B_replaced);
}

TEST(TestCoil, ReplacesTheFluxDensityGivenAndItsWarning)
{
    // 2.0 T given, outside the loss figures' range: the test coil's 1.39 T
    // is designed for, and its range judged.
    Design_inputs in = measured();
    in.B = 2.0;
    const Transformer_design replaced = design_transformer(in).design;
    EXPECT_EQ(replaced.N1, 1000);
    EXPECT_EQ(replaced.B, replaced.test->B_test);
    EXPECT_TRUE(replaced.warnings.B_replaced);
    EXPECT_FALSE(replaced.warnings.B_outside);
    EXPECT_FALSE(replaced.warnings.test_B_outside);

    // A coil reading 1.0 V: 0.604 T, outside 0.8 to 1.6 T.
    const Transformer_design low = design_transformer(with_test_coil(measured(), 10, 1.0)).design;
    expect_close(low.test->B_test, 0.604401394, "B_test");
    EXPECT_TRUE(low.warnings.test_B_outside);
    EXPECT_FALSE(low.warnings.B_outside);
    EXPECT_FALSE(low.warnings.B_replaced);
}

TEST(TestCoil, IsLeftOutOfTheOtherLaminationsOnly)
{
    // On EI-48 x 28, 12 V 1.2 A with a coil of 10 turns reading 1.3 V
    // (1.3750 T) misses by 0.0158 mm. EI-57, square stacked and at the
    // steel's 1.30 T, fits; this core, with the coil's flux density, fits
    // from 4.25 A/mm2 (without the coil, from 4.55).
    const Design_inputs in = with_test_coil(on("EI-48", 28, 230, 50, {{12, 1.2, false}}), 10, 1.3);
    const Design_result result = design_transformer(in);
    ASSERT_FALSE(result.rejection);
    expect_close(result.design.margin, -0.0158, "margin");
    ASSERT_TRUE(result.fit);
    ASSERT_TRUE(result.fit->lamination);
    EXPECT_STREQ(laminations()[result.fit->lamination->lamination].name, "EI-57");
    expect_close(result.fit->lamination->margin, 1.284, "EI-57's margin");
    ASSERT_TRUE(result.fit->current_density);
    EXPECT_EQ(result.fit->current_density->k, 85);
    expect_close(result.fit->current_density->margin, 0.1162, "margin at J_fit");
    expect_close(result.fit->current_density->dT, 26.8742242, "rise at J_fit");

    Design_inputs without = in;
    without.test_turns.reset();
    without.test_voltage.reset();
    const Design_result other = design_transformer(without);
    ASSERT_EQ(result.alternative_count, other.alternative_count);
    for (std::size_t i = 0; i < result.alternative_count; ++i) {
        EXPECT_EQ(result.alternatives[i].lamination, other.alternatives[i].lamination);
        EXPECT_EQ(result.alternatives[i].margin, other.alternatives[i].margin);
        EXPECT_EQ(result.alternatives[i].eta, other.alternatives[i].eta);
    }
    EXPECT_EQ(other.fit->current_density->k, 91);
}

}  // namespace

}  // namespace design
