// SPDX-License-Identifier: MIT
#include "calculation/core_figures.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "figure_text.hpp"

#include "calculation/figure.hpp"

namespace {

struct Power_case {
    float area;
    const char* power;
};

TEST(CorePower, MatchesTheWrittenFigures)
{
    const Power_case cases[] = {
        {5.0f, "30.6122"},
        {10.0f, "122.449"},
        {3.5f, "15"},
        {0.1f, "0.0122449"},
        {1000.0f, "1.22449e+06"},
        {-5.0f, "30.6122"},  // the sign of the area is lost in the square
        {0.0f, "0"},
        {-0.0f, "0"},
        // The product is stored as a float before the division; rounding
        // once from the exact quotient would give 63.4775 and 0.783673.
        {7.2f, "63.4776"},
        {0.8f, "0.783674"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {1e19f, "Infinity"},  // overflows single precision
    };
    for (const Power_case& c : cases)
        EXPECT_EQ(figure_text(core_power(c.area)), c.power) << "area " << c.area;
}

struct Turns_case {
    float voltage;
    float area;
    const char* turns;
};

TEST(WindingTurns, MatchesTheWrittenFigures)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Turns_case cases[] = {
        {120.0f, 5.0f, "900.96"},
        {12.0f, 5.0f, "90.096"},
        {220.0f, 10.0f, "825.88"},
        {24.0f, 10.0f, "90.096"},
        {120.0f, -5.0f, "-900.96"},
        {-0.0f, 5.0f, "-0"},
        {120.0f, 0.0f, "Infinity"},
        {-120.0f, 0.0f, "-Infinity"},
        {nan, 5.0f, "NaN"},
        // Evaluated in double: float arithmetic would give 578.437.
        {252.7f, 16.4f, "578.436"},
    };
    for (const Turns_case& c : cases)
        EXPECT_EQ(figure_text(winding_turns(c.voltage, c.area)), c.turns)
            << c.voltage << " V, area " << c.area;
}

TEST(WindingTurns, ZeroOverZeroIsNotANumber)
{
    // The sign of this NaN is whatever the hardware gives, so only its
    // kind is pinned here; the transcripts pin the whole text.
    volatile float zero = 0.0f;
    EXPECT_TRUE(std::isnan(winding_turns(zero, zero)));
}

struct Current_case {
    float power;
    float voltage;
    const char* current;
};

TEST(WindingCurrent, MatchesTheWrittenFigures)
{
    const Current_case cases[] = {
        {core_power(5.0f), 120.0f, "0.255102"},
        {core_power(5.0f), 12.0f, "2.55102"},
        {core_power(10.0f), 220.0f, "0.556586"},
        {core_power(10.0f), 24.0f, "5.10204"},
        {core_power(5.0f), 0.0f, "Infinity"},
        {core_power(5.0f), -0.0f, "-Infinity"},
        {0.0f, -5.0f, "-0"},
        // Uses the power as stored (and written); the exact power would
        // give 23.4361.
        {core_power(40.5f), 85.7f, "23.436"},
    };
    for (const Current_case& c : cases)
        EXPECT_EQ(figure_text(winding_current(c.power, c.voltage)), c.current)
            << c.power << " W, " << c.voltage << " V";
}

}  // namespace
