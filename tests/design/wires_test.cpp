// SPDX-License-Identifier: MIT
#include "design/wires.hpp"

#include <cmath>
#include <numbers>
#include <span>

#include <gtest/gtest.h>

namespace design {

namespace {

TEST(WireTable, HoldsTheNinetyNineSizesThinnestFirst)
{
    const std::span<const Enamelled_wire> table = wire_table();
    ASSERT_EQ(table.size(), 99u);
    EXPECT_EQ(table.front().d, 0.018);
    EXPECT_EQ(table.front().D, 0.022);
    EXPECT_EQ(table.back().d, 5.000);
    EXPECT_EQ(table.back().D, 5.093);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_GT(table[i].D, table[i].d) << table[i].d;
        if (i > 0) {
            EXPECT_GT(table[i].d, table[i - 1].d) << table[i].d;
            EXPECT_GT(table[i].D, table[i - 1].D) << table[i].d;
        }
    }
}

struct Selection_case {
    double I;
    double J;
    int n;
    double d;
    double D;
};

TEST(SelectWire, TakesTheFewestStrandsAndTheThinnestSizeNotBelowTheNeed)
{
    const auto area = [](double d) { return std::numbers::pi * d * d / 4; };
    const Selection_case cases[] = {
        {1.0, 4.15016, 1, 0.560, 0.606},        // the worked example's secondary, 0.55389 needed
        {area(0.560) * 3, 3, 1, 0.560, 0.606},  // exactly a size: that size
        {area(0.560) * 3 * 1.0001, 3, 1, 0.600, 0.649},
        {1e-9, 5, 1, 0.018, 0.022},                    // thinner than the thinnest
        {area(1.6) * 2, 2, 1, 1.600, 1.670},           // exactly D_MAX: one strand
        {area(1.6) * 2 * 1.0001, 2, 2, 1.180, 1.246},  // just above: two of 1.1314 mm
        {20.0, 2.85902713, 4, 1.500, 1.570},           // 6.995 mm2 in four of 1.4922 mm
        {area(1.6) * 12 * 3, 3, 12, 1.600, 1.670},     // twelve of D_MAX: the most there may be
    };
    for (const Selection_case& c : cases) {
        const auto wire = select_wire(c.I, c.J);
        ASSERT_TRUE(wire) << c.I << " A";
        EXPECT_EQ(wire->n, c.n) << c.I << " A";
        EXPECT_EQ(wire->d, c.d) << c.I << " A";
        EXPECT_EQ(wire->D, c.D) << c.I << " A";
        EXPECT_EQ(wire_table()[wire->row].d, c.d) << c.I << " A";
        const double copper = wire->n * area(wire->d);
        EXPECT_LE(wire->J_actual, c.J * (1 + 1e-12)) << c.I << " A";
        EXPECT_NEAR(wire->J_actual, c.I / copper, 1e-12 * wire->J_actual) << c.I << " A";
        EXPECT_NEAR(wire->n * area(wire->d_need), c.I / c.J, 1e-12 * c.I / c.J) << c.I << " A";
    }
}

TEST(SelectWire, GivesNoneForMoreThanTwelveStrands)
{
    const double twelve = 12 * std::numbers::pi * 1.6 * 1.6 / 4;  // mm2
    EXPECT_FALSE(select_wire(twelve * 3 * 1.0001, 3));
    EXPECT_FALSE(select_wire(1e300, 1e-300));
    EXPECT_FALSE(select_wire(std::nan(""), 3));
}

TEST(Awg, FollowsTheGaugesDefinition)
{
    EXPECT_DOUBLE_EQ(awg_diameter(36), 0.127);
    EXPECT_DOUBLE_EQ(awg_diameter(-3), 0.127 * 92);  // 0000
    EXPECT_NEAR(awg_diameter(0), 8.25146, 5e-6);
    EXPECT_NEAR(awg_diameter(40), 0.07987, 5e-6);
}

struct Gauge_case {
    double d;
    int gauge;
};

TEST(Awg, GivesTheThinnestGaugeNotThinnerThanTheWire)
{
    const Gauge_case cases[] = {
        {0.018, 52},               // 0.01987 mm; 53 is 0.01770
        {0.05, 44},                // 0.05023
        {0.127, 36},               // exactly gauge 36
        {0.128, 35},  {0.56, 23},  // 0.57332
        {1.0, 18},                 // 1.02369
        {5.0, 4},                  // 5.18940
        {11.684, -3},
    };
    for (const Gauge_case& c : cases)
        EXPECT_EQ(awg_not_thinner(c.d), c.gauge) << c.d;
    for (const Enamelled_wire& wire : wire_table()) {
        const int gauge = awg_not_thinner(wire.d);
        EXPECT_GE(awg_diameter(gauge), wire.d) << wire.d;
        EXPECT_LT(awg_diameter(gauge + 1), wire.d) << wire.d;
    }
}

}  // namespace

}  // namespace design
