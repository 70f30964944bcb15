// SPDX-License-Identifier: MIT
// The winding sheet's figures (M19) and the copper they come from: where
// the centre tap falls, the cut lengths and the wire to buy, the leads of
// a tapped winding and the copper of every strand.
#include "design/sheet.hpp"

#include <cstdint>

#include <gtest/gtest.h>

#include "design_inputs.hpp"
#include "tolerance.hpp"

#include "design/transformer.hpp"

namespace design {

namespace {

struct Tap_case {
    std::int64_t t;
    int tpl;
    std::int64_t layer;
    std::int64_t turn;
};

TEST(CentreTap, FallsInTheLayerOfItsTurn)
{
    const Tap_case cases[] = {
        {1, 33, 1, 1},                      // the first turn
        {33, 33, 1, 33},                    // the last turn of the first layer, at the far cheek
        {34, 33, 2, 1},                     // the first of the second, on its way back
        {62, 33, 2, 29},  {66, 33, 2, 33},  // back at the start cheek
        {105, 44, 3, 17}, {500, 1, 500, 1},
    };
    for (const Tap_case& c : cases) {
        const Tap_position tap = tap_position(c.t, c.tpl);
        EXPECT_EQ(tap.layer, c.layer) << c.t << " of " << c.tpl;
        EXPECT_EQ(tap.turn, c.turn) << c.t << " of " << c.tpl;
    }
}

TEST(WireOrder, CutsEachStrandAndBuysThemAll)
{
    // 25/11 m a strand: 25 tenths with the allowance, 25.000000000000004 in
    // floating point. Cut at 2.5 m, not 2.6.
    const Wire_choice one{1, 58, 0.5, 0.544, 0.5, 1};
    const Wire_order order = wire_order(one, 25.0 / 11.0);
    EXPECT_EQ(order.strand_length, 2.5);
    EXPECT_EQ(order.buy_length, 2.5);
    // 2.5 m of 0.196 mm2 at 8.89 g/cm3: 4.364 g.
    EXPECT_EQ(order.buy_mass, 5);
    expect_close(order.buy_mass_exact, 4.36386855, "mass");
    // Three strands in hand, each cut as long.
    const Wire_order three = wire_order({3, 58, 0.5, 0.544, 0.3, 1}, 25.0 / 11.0);
    EXPECT_EQ(three.strand_length, 2.5);
    EXPECT_EQ(three.buy_length, 7.5);
    EXPECT_EQ(three.buy_mass, 14);
}

// A winding's wire as the design gives it: per strand with its leads, all
// strands to buy, their copper; the cut lengths and the wire to buy.
struct Copper_case {
    const char* name;
    Design_inputs inputs;
    std::size_t winding;  // 0 the primary, k the k-th secondary
    double l;
    double wire_to_buy;
    double copper_mass;
    double strand_length;
    double buy_length;
    double buy_mass;
};

TEST(WindingCopper, CountsEveryLeadAndEveryStrand)
{
    const Copper_case cases[] = {
        // 210 turns with a tap brought out as a loop: four lead ends of
        // 0.15 m on 28.356 m wound.
        {"centre-tapped", on("EI-66", 22, 230, 50, {{24, 1, true}}), 1, 28.9559602, 28.9559602, 72.7833622,
         31.9, 31.9, 81},
        {"its primary", on("EI-66", 22, 230, 50, {{24, 1, true}}), 0, 191.603913, 191.603913, 60.1267511,
         210.8, 210.8, 67},
        // Six strands of 1.6 mm side by side, each 5.671 m.
        {"six strands", on("EI-150", 50, 230, 50, {{12, 30, false}}), 1, 5.67091266, 34.0254760, 608.185157,
         6.3, 37.8, 676},
        {"four strands", on("EI-120", 40, 230, 50, {{6, 20, false}}), 1, 3.47252730, 13.8901092, 218.212598,
         3.9, 15.6, 246},
    };
    for (const Copper_case& c : cases) {
        SCOPED_TRACE(c.name);
        const Design_result result = design_transformer(c.inputs);
        ASSERT_FALSE(result.rejection);
        const Transformer_design& d = result.design;
        const Winding_design& w = c.winding == 0 ? d.primary : d.secondaries[c.winding - 1].winding;
        expect_close(w.layout.l, c.l, "wire per strand");
        expect_close(w.layout.wire_to_buy, c.wire_to_buy, "wire to buy");
        expect_close(w.layout.copper_mass, c.copper_mass, "copper mass");
        EXPECT_EQ(w.order.strand_length, c.strand_length);
        EXPECT_EQ(w.order.buy_length, c.buy_length);
        EXPECT_EQ(w.order.buy_mass, c.buy_mass);
    }
}

}  // namespace

}  // namespace design
