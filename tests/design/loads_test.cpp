// SPDX-License-Identifier: MIT
// Rectified loads (M15): the DC wanted as the winding's AC rating, the
// primary's share of a full wave winding's current, the DC given back.
#include "design/loads.hpp"

#include <numbers>

#include <gtest/gtest.h>

#include "design_inputs.hpp"
#include "tolerance.hpp"

#include "design/transformer.hpp"

namespace design {

namespace {

TEST(AcRating, IsTheDcWantedConvertedByTheMakersRules)
{
    // ATC-Frost's own example of a centre-tapped full wave: 5 V 2 A DC
    // from 10.2 V, 2.4 A in each half.
    const Ac_rating full_wave = ac_rating(rectified(5, 2, Load::full_wave));
    EXPECT_DOUBLE_EQ(full_wave.V, 10.2);
    EXPECT_DOUBLE_EQ(full_wave.I, 2.4);
    EXPECT_DOUBLE_EQ(full_wave.u, 1 / std::numbers::sqrt2);
    const Ac_rating bridge = ac_rating(rectified(24, 2, Load::bridge));
    EXPECT_DOUBLE_EQ(bridge.V, 20.8);
    EXPECT_DOUBLE_EQ(bridge.I, 3.6);
    EXPECT_EQ(bridge.u, 1.0);
    const Ac_rating ac = ac_rating({12, 1, false});
    EXPECT_EQ(ac.V, 12.0);
    EXPECT_EQ(ac.I, 1.0);
    EXPECT_EQ(ac.u, 1.0);
}

TEST(FullWave, LoadsThePrimaryWithItsCurrentOverRootTwo)
{
    // 12 V DC 1.5 A in full wave on EI-66 x 33: 22.1 V and 1.8 A in each
    // half. The same winding taken as a centre-tapped AC load of 22.1 V
    // 1.8 A puts all 1.8 A into the primary's ampere-turns, 41 % too many,
    // and leaves 0.7514 mm instead of 1.9944.
    const Design_result result =
        design_transformer(on("EI-66", 33, 230, 50, {rectified(12, 1.5, Load::full_wave)}));
    ASSERT_FALSE(result.rejection);
    const Transformer_design& d = result.design;
    const Secondary_design& s = d.secondaries[0];
    EXPECT_EQ(d.N1, 1155);
    EXPECT_EQ(d.primary.wire.d, 0.236);
    EXPECT_EQ(s.winding.wire.d, 0.800);
    EXPECT_EQ(s.winding.N, 124);
    EXPECT_EQ(s.tap, 62);
    EXPECT_EQ(s.tap_layer, 2);
    EXPECT_EQ(s.tap_layer_turn, 29);
    EXPECT_TRUE(d.fits);
    expect_close(d.margin, 1.9944, "margin");
    expect_close(s.V_ac, 22.1, "V_ac");
    expect_close(s.I_ac, 1.8, "I_ac");
    expect_close(s.V_fl, 22.2106006, "V_fl");
    expect_close(d.P_in, 33.8116583, "P_in");
    expect_close(d.eta, 0.813863222, "efficiency");
    // Two halves conducting in turn: what goes in still comes out, or
    // heats the copper or the iron.
    EXPECT_NEAR(d.P_in, d.P_out + d.P_cu + d.P_fe, 1e-12 * d.P_in);
    ASSERT_TRUE(s.dc);
    expect_close(s.dc->no_load, 16.4603337, "DC no load");
    expect_close(s.dc->no_load_high, 18.2063670, "DC no load, high mains");
    expect_close(s.dc->full_load, 12.0650592, "DC full load");
    EXPECT_GE(s.dc->full_load, 12.0);

    const Design_result by_hand = design_transformer(on("EI-66", 33, 230, 50, {{22.1, 1.8, true}}));
    ASSERT_FALSE(by_hand.rejection);
    expect_close(by_hand.design.margin, 0.7514, "margin by hand");
}

TEST(Bridge, MayBringItsCentreTapOut)
{
    // 12 V DC 1.5 A through a bridge across the whole winding, whose tap
    // is the common of a split supply: 11.2 V and 2.7 A.
    const Design_result result =
        design_transformer(on("EI-66", 33, 230, 50, {{12, 1.5, true, Load::bridge}}));
    ASSERT_FALSE(result.rejection);
    const Secondary_design& s = result.design.secondaries[0];
    EXPECT_EQ(s.winding.N, 64);
    EXPECT_EQ(s.tap, 32);
    EXPECT_EQ(s.tap_layer, 2);
    EXPECT_EQ(s.tap_layer_turn, 5);
    expect_close(result.design.margin, 1.7612, "margin");
    ASSERT_TRUE(s.dc);
    expect_close(s.dc->no_load, 16.0235702, "DC no load");
    expect_close(s.dc->no_load_high, 17.8259273, "DC no load, high mains");
    expect_close(s.dc->full_load, 12.3617877, "DC full load");
}

}  // namespace

}  // namespace design
