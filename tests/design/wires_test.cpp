// SPDX-License-Identifier: MIT
#include "design/wires.hpp"

#include <cmath>
#include <cstddef>
#include <iterator>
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

// Every row as the design method's table lists it (IEC 60317-0-1, grade
// 1), six to a line as there: a size changed anywhere in the table, not
// only at its ends, moves the wires and the fits of the designs that use
// it.
TEST(WireTable, HoldsEveryRowOfTheStandardsTable)
{
    const Enamelled_wire rows[] = {
        {0.018, 0.022}, {0.019, 0.023}, {0.020, 0.024}, {0.021, 0.026}, {0.022, 0.027}, {0.024, 0.030},
        {0.025, 0.031}, {0.027, 0.033}, {0.028, 0.034}, {0.030, 0.037}, {0.032, 0.039}, {0.034, 0.042},
        {0.036, 0.044}, {0.038, 0.046}, {0.040, 0.049}, {0.043, 0.052}, {0.045, 0.055}, {0.048, 0.059},
        {0.050, 0.060}, {0.053, 0.064}, {0.056, 0.067}, {0.060, 0.072}, {0.063, 0.076}, {0.067, 0.080},
        {0.071, 0.084}, {0.075, 0.089}, {0.080, 0.094}, {0.085, 0.100}, {0.090, 0.105}, {0.095, 0.111},
        {0.100, 0.117}, {0.106, 0.123}, {0.112, 0.130}, {0.118, 0.136}, {0.125, 0.144}, {0.132, 0.152},
        {0.140, 0.160}, {0.150, 0.171}, {0.160, 0.182}, {0.170, 0.194}, {0.180, 0.204}, {0.190, 0.215},
        {0.200, 0.226}, {0.212, 0.239}, {0.224, 0.252}, {0.236, 0.266}, {0.250, 0.281}, {0.265, 0.297},
        {0.280, 0.312}, {0.300, 0.334}, {0.315, 0.349}, {0.335, 0.372}, {0.355, 0.392}, {0.375, 0.414},
        {0.400, 0.439}, {0.425, 0.466}, {0.450, 0.491}, {0.475, 0.519}, {0.500, 0.544}, {0.530, 0.576},
        {0.560, 0.606}, {0.600, 0.649}, {0.630, 0.679}, {0.670, 0.721}, {0.710, 0.762}, {0.750, 0.805},
        {0.800, 0.855}, {0.850, 0.909}, {0.900, 0.959}, {0.950, 1.012}, {1.000, 1.062}, {1.060, 1.124},
        {1.120, 1.184}, {1.180, 1.246}, {1.250, 1.316}, {1.320, 1.388}, {1.400, 1.468}, {1.500, 1.570},
        {1.600, 1.670}, {1.700, 1.772}, {1.800, 1.872}, {1.900, 1.974}, {2.000, 2.074}, {2.120, 2.196},
        {2.240, 2.316}, {2.360, 2.438}, {2.500, 2.578}, {2.650, 2.730}, {2.800, 2.880}, {3.000, 3.083},
        {3.150, 3.233}, {3.350, 3.434}, {3.550, 3.635}, {3.750, 3.838}, {4.000, 4.088}, {4.250, 4.341},
        {4.500, 4.591}, {4.750, 4.843}, {5.000, 5.093},
    };
    const std::span<const Enamelled_wire> table = wire_table();
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].d, rows[i].d) << "row " << i;
        EXPECT_EQ(table[i].D, rows[i].D) << "row " << i << ", " << rows[i].d << " mm";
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
