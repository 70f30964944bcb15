// SPDX-License-Identifier: MIT
#include "calculation/core_figures.hpp"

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
    const Turns_case cases[] = {
        {120.0f, 5.0f, "900.96"},
        {12.0f, 5.0f, "90.096"},
        {220.0f, 10.0f, "825.88"},
        {24.0f, 10.0f, "90.096"},
        {120.0f, -5.0f, "-900.96"},
        {-0.0f, 5.0f, "-0"},
        {120.0f, 0.0f, "Infinity"},
        {-120.0f, 0.0f, "-Infinity"},
        // Evaluated in double: float arithmetic would give 578.437.
        {252.7f, 16.4f, "578.436"},
    };
    for (const Turns_case& c : cases)
        EXPECT_EQ(figure_text(winding_turns(c.voltage, c.area)), c.turns)
            << c.voltage << " V, area " << c.area;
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

// x86 writes the NaN that a division makes "-NaN"; every machine must,
// although ARM and WebAssembly make it with the sign bit clear.
TEST(Figures, GiveX86sNaNWhereADivisionMakesOne)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* operation;
        float figure;
    } cases[] = {
        {"0 V on a 0 cm2 core", winding_turns(0.0f, 0.0f)},
        {"-0 V on a 0 cm2 core", winding_turns(-0.0f, 0.0f)},
        {"0 V on a -0 cm2 core", winding_turns(0.0f, -0.0f)},
        {"infinite V on an infinite core", winding_turns(inf, inf)},
        {"-infinite V on an infinite core", winding_turns(-inf, inf)},
        {"infinite V on a -infinite core", winding_turns(inf, -inf)},
        {"0 W at 0 V", winding_current(core_power(0.0f), 0.0f)},
        {"0 W at -0 V", winding_current(core_power(0.0f), -0.0f)},
        {"infinite W at infinite V", winding_current(core_power(inf), inf)},
        {"an overflowing power at -infinite V", winding_current(core_power(1e19f), -inf)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figure_text(c.figure), "-NaN") << c.operation;
}

}  // namespace
