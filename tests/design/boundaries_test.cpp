// SPDX-License-Identifier: MIT
// Designs whose figures land on a boundary exactly, up to the rounding of
// floating point: each decides as the method's EPS rules say, the same as
// it would in exact arithmetic.
#include <cmath>

#include <gtest/gtest.h>

#include "design_inputs.hpp"

#include "design/bobbin.hpp"
#include "design/transformer.hpp"

namespace design {

namespace {

TEST(Boundary, TurnsPerLayerOnAWholeNumberAreThatNumber)
{
    // 230 V to 15 V 0.25 A on EI-42 x 18.3: the primary's 0.085 mm wire,
    // 0.100 mm overall, on a traverse of 21 - 0.5 - 1.6 = 18.9 mm holds
    // 18.9 / 0.105 = 180 turns a layer, 179.99999999999997 in floating
    // point.
    const Design_result result = design_transformer(on("EI-42", 18.3, 230, 50, {{15, 0.25, false}}));
    ASSERT_FALSE(result.rejection);
    const Winding_design& primary = result.design.primary;
    EXPECT_EQ(primary.wire.d, 0.085);
    EXPECT_EQ(primary.wire.D, 0.100);
    EXPECT_LT(primary.layout.tpl_exact, 180.0);
    EXPECT_EQ(primary.layout.tpl, 180);
    EXPECT_EQ(primary.N, 3273);
    EXPECT_EQ(primary.layout.layers, 19);
}

TEST(Boundary, ABuildOnTheRoomFits)
{
    // 230 V to 6 V 2 A on EI-48 x 28 builds 1.1 (2.736 + 0.15 + 2.565 +
    // 0.1) = 6.1061 mm; a bobbin wall of 1.1439 mm leaves 8 - 0.75 - 1.1439
    // = 6.1061 mm of room. The margin is -8.9e-16 mm in floating point.
    Design_inputs in = on("EI-48", 28, 230, 50, {{6, 2, false}});
    in.bobbin_wall = 1.1439;
    const Transformer_design d = design_transformer(in).design;
    EXPECT_LT(d.margin, 0.0);
    EXPECT_GT(d.margin, -1e-12);
    EXPECT_TRUE(d.fits);
    EXPECT_FALSE(d.warnings.does_not_fit);
}

TEST(Boundary, ABobbinWallForATongueOnItsLimit)
{
    // The moulded bobbin's thickness steps at tongues of 12, 20, 28 and
    // 38 mm, each included.
    for (const double a : {12.0, 20.0, 28.0, 38.0}) {
        EXPECT_EQ(bobbin_thickness(a + 5e-10), bobbin_thickness(a)) << a;
        EXPECT_LT(bobbin_thickness(a), bobbin_thickness(a + 2e-9)) << a;
    }
}

}  // namespace

}  // namespace design
