// SPDX-License-Identifier: MIT
#include "calculation/winding_plan.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure_text.hpp"
#include "float_bits.hpp"

#include "calculation/core_figures.hpp"
#include "calculation/figure.hpp"

namespace {

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

// A spread of magnitudes, each step a new mantissa, with the edges the
// arithmetic has: zero, a sign, an infinity.
std::vector<float> sweep(float from, float to, float step)
{
    std::vector<float> values = {0.0f, -from, -to, inf};
    for (float value = from; value < to; value *= step)
        values.push_back(value);
    return values;
}

TEST(WindingTurnsAt, IsWindingTurnsBitForBitAtTheConsolesMainsAndSteel)
{
    for (const float area : sweep(0.001f, 1e5f, 1.0731f))
        for (const float voltage : sweep(0.01f, 1e6f, 1.0937f))
            ASSERT_EQ(float_bits(winding_turns_at(voltage, area, 50.0, 1.2)),
                      float_bits(winding_turns(voltage, area)))
                << voltage << " V, area " << area;
}

struct Turns_case {
    float voltage;
    float area;
    double frequency;
    double flux_density;
    const char* turns;
};

TEST(WindingTurnsAt, GoesAsOneOverFrequencyAndFluxDensity)
{
    // The console gives 900.96 turns for 120 V on 5 cm2.
    const Turns_case cases[] = {
        {120.0f, 5.0f, 60.0, 1.2, "750.8"},                                          // 900.96 * 50/60
        {12.0f, 5.0f, 60.0, 1.2, "75.08"},    {120.0f, 5.0f, 50.0, 1.3, "831.655"},  // 900.96 * 1.2/1.3
        {120.0f, 5.0f, 50.0, 1.1, "982.865"}, {120.0f, 5.0f, 50.0, 1.0, "1081.15"},
        {120.0f, 5.0f, 50.0, 0.8, "1351.44"}, {120.0f, 5.0f, 60.0, 1.1, "819.055"},
        {220.0f, 10.0f, 60.0, 1.0, "825.88"},                                   // the two changes cancel
        {120.0f, 5.0f, 0.0, 1.2, "Infinity"}, {0.0f, 0.0f, 60.0, 1.2, "-NaN"},  // x86's NaN on every machine
    };
    for (const Turns_case& c : cases)
        EXPECT_EQ(figure_text(winding_turns_at(c.voltage, c.area, c.frequency, c.flux_density)), c.turns)
            << c.voltage << " V, area " << c.area << ", " << c.frequency << " Hz, " << c.flux_density << " T";
}

struct Rounding_case {
    float turns;
    const char* result;
};

TEST(TurnsToWind, RoundsUpToAWholeTurn)
{
    const Rounding_case cases[] = {
        {90.096f, "91"},   {900.96f, "901"}, {750.8f, "751"},   {900.0f, "900"},
        {0.001f, "1"},     {0.0f, "0"},      {-90.096f, "-90"},  // up, towards +infinity
        {inf, "Infinity"}, {nan, "NaN"},
    };
    for (const Rounding_case& c : cases)
        EXPECT_EQ(figure_text(turns_to_wind(c.turns)), c.result) << c.turns;
}

struct Regulation_case {
    float turns;
    double regulation;
    const char* result;
};

TEST(RegulatedTurns, RaisesTheTurnsByThePercentage)
{
    const Regulation_case cases[] = {
        {90.096f, 5.0, "94.6008"}, {75.08f, 5.0, "78.834"}, {100.0f, 10.0, "110"},
        {100.0f, 2.5, "102.5"},    {100.0f, -10.0, "90"},   {inf, -100.0, "-NaN"},  // infinity times 0
    };
    for (const Regulation_case& c : cases)
        EXPECT_EQ(figure_text(regulated_turns(c.turns, c.regulation)), c.result)
            << c.turns << " turns, " << c.regulation << " %";
}

TEST(RegulatedTurns, WithoutAllowanceKeepsTheTurnsBitForBit)
{
    for (const float turns : sweep(1e-30f, 3e38f, 1.37f))
        ASSERT_EQ(float_bits(regulated_turns(turns, 0.0)), float_bits(turns)) << turns;
}

struct Copper_case {
    float current;
    double current_density;
    const char* cross_section;
    const char* diameter;
};

TEST(BareCopper, CarriesTheCurrentAtTheDensity)
{
    const Copper_case cases[] = {
        // The console's currents for 5 cm2, 120 V in and 12 V out.
        {2.55102f, 2.5, "1.02041", "1.13984"}, {0.255102f, 2.5, "0.102041", "0.360447"},
        {2.55102f, 1.5, "1.70068", "1.47152"}, {2.55102f, 4.0, "0.637755", "0.901119"},
        {20.0f, 2.5, "8", "3.19154"},          {0.0f, 2.5, "0", "0"},
        {inf, 2.5, "Infinity", "Infinity"},    {2.55102f, 0.0, "Infinity", "Infinity"},
        {0.0f, 0.0, "-NaN", "-NaN"},
    };
    for (const Copper_case& c : cases) {
        const Bare_copper copper = bare_copper(c.current, c.current_density);
        const std::string where = std::to_string(c.current) + " A at " + std::to_string(c.current_density);
        EXPECT_EQ(figure_text(copper.cross_section), c.cross_section) << where;
        EXPECT_EQ(figure_text(copper.diameter), c.diameter) << where;
    }
}

TEST(BareCopper, HasNoDiameterForANegativeCurrent)
{
    // A negative voltage gives a negative current; no copper has a
    // negative cross-section, so there is no wire for it.
    const Bare_copper copper = bare_copper(-2.55102f, 2.5);
    EXPECT_EQ(figure_text(copper.cross_section), "-1.02041");
    EXPECT_EQ(figure_text(copper.diameter), "-NaN");
    EXPECT_EQ(choose_wire(metric_wires(), copper.diameter).fit, Wire_fit::none);
}

std::vector<std::string> written_diameters(std::span<const Wire> wires)
{
    std::vector<std::string> written;
    for (const Wire& wire : wires)
        written.emplace_back(format_three_decimals(wire.diameter).view());
    return written;
}

TEST(WireTables, MetricIsTheStandardsList)
{
    const std::vector<std::string> standard = {
        "0.100", "0.106", "0.112", "0.118", "0.125", "0.132", "0.140", "0.150", "0.160", "0.170", "0.180",
        "0.190", "0.200", "0.212", "0.224", "0.236", "0.250", "0.265", "0.280", "0.300", "0.315", "0.335",
        "0.355", "0.375", "0.400", "0.425", "0.450", "0.475", "0.500", "0.530", "0.560", "0.600", "0.630",
        "0.670", "0.710", "0.750", "0.800", "0.850", "0.900", "0.950", "1.000", "1.060", "1.120", "1.180",
        "1.250", "1.320", "1.400", "1.500", "1.600", "1.700", "1.800", "1.900", "2.000", "2.120", "2.240",
        "2.360", "2.500", "2.650", "2.800", "3.000", "3.150",
    };
    EXPECT_EQ(written_diameters(metric_wires()), standard);
}

TEST(WireTables, AwgFollowsItsFormulaFromGauge40To0)
{
    const std::span<const Wire> wires = awg_wires();
    ASSERT_EQ(wires.size(), 41u);
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const int gauge = awg_gauge(i);
        EXPECT_EQ(gauge, 40 - static_cast<int>(i));
        const double formula = 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
        // Listed to 10 nm; a float holds that to better than 10^-6 mm.
        EXPECT_NEAR(wires[i].diameter, formula, 0.000005 + 1e-6) << "gauge " << gauge;
    }
}

TEST(WireTables, RunThinnestFirst)
{
    for (const std::span<const Wire> wires : {metric_wires(), awg_wires()})
        for (std::size_t i = 1; i < wires.size(); ++i) {
            EXPECT_LT(wires[i - 1].diameter, wires[i].diameter) << i;
            EXPECT_LT(wires[i - 1].cross_section, wires[i].cross_section) << i;
        }
}

struct Cross_section_case {
    const Wire& wire;
    const char* cross_section;
};

TEST(WireTables, GiveEachWiresCrossSection)
{
    const Cross_section_case cases[] = {
        {metric_wires().front(), "0.00785398"},  // pi * 0.1^2 / 4
        {metric_wires()[43], "1.09359"},         // 1.18 mm
        {metric_wires().back(), "7.79311"},      // 3.15 mm
        {awg_wires()[23], "1.03784"},            // gauge 17, 1.14953 mm
        {awg_wires().back(), "53.4751"},         // gauge 0, 8.25146 mm
    };
    for (const Cross_section_case& c : cases)
        EXPECT_EQ(figure_text(c.wire.cross_section), c.cross_section) << c.wire.diameter << " mm";
}

// A choice as a person would read it: the metric diameter, or the gauge
// with its diameter.
std::string described(const Wire_choice& choice, bool awg)
{
    switch (choice.fit) {
    case Wire_fit::single: {
        const Wire& wire = (awg ? awg_wires() : metric_wires())[choice.index];
        const std::string diameter(format_three_decimals(wire.diameter).view());
        return awg ? std::to_string(awg_gauge(choice.index)) + " (" + diameter + ")" : diameter;
    }
    case Wire_fit::parallel:
        return "2 x " + std::string(format_three_decimals(choice.each_of_two).view()) + " or 3 x "
               + std::string(format_three_decimals(choice.each_of_three).view());
    case Wire_fit::none:
        break;
    }
    return "none";
}

struct Choice_case {
    float diameter;
    const char* metric;
    const char* awg;
};

void check_choices(std::initializer_list<Choice_case> cases)
{
    for (const Choice_case& c : cases) {
        EXPECT_EQ(described(choose_wire(metric_wires(), c.diameter), false), c.metric) << c.diameter << " mm";
        EXPECT_EQ(described(choose_wire(awg_wires(), c.diameter), true), c.awg) << c.diameter << " mm";
    }
}

TEST(ChooseWire, TakesTheThinnestNotThinner)
{
    check_choices({
        {1.13984f, "1.180", "17 (1.150)"},   // 2.55102 A at 2.5 A/mm2
        {0.360447f, "0.375", "27 (0.361)"},  // 0.255102 A at 2.5 A/mm2
        {1.18f, "1.180", "16 (1.291)"},      // exactly a wire
        {std::nextafter(1.18f, 2.0f), "1.250", "16 (1.291)"},
        {0.1f, "0.100", "38 (0.101)"},
        {3.15f, "3.150", "8 (3.264)"},
        {8.25146f, "2 x 5.835 or 3 x 4.764", "0 (8.251)"},
    });
}

TEST(ChooseWire, GivesTheThinnestBelowTheTableAndParallelWiresAboveIt)
{
    check_choices({
        {0.05f, "0.100", "40 (0.080)"},
        {0.0f, "0.100", "40 (0.080)"},
        {3.19154f, "2 x 2.257 or 3 x 1.843", "8 (3.264)"},  // 20 A at 2.5 A/mm2
        {9.0f, "2 x 6.364 or 3 x 5.196", "2 x 6.364 or 3 x 5.196"},
        {3e38f, "2 x 2.12132e+38 or 3 x 1.73205e+38", "2 x 2.12132e+38 or 3 x 1.73205e+38"},
    });
}

TEST(ChooseWire, HasNoWireForAnInfiniteOrMissingDiameter)
{
    for (const float diameter : {inf, -inf, nan})
        for (const std::span<const Wire> wires : {metric_wires(), awg_wires()})
            EXPECT_EQ(choose_wire(wires, diameter).fit, Wire_fit::none) << diameter;
}

struct Fill_case {
    Winding_copper primary;
    Winding_copper secondary;
    float width;
    float height;
    const char* percent;
    bool too_full;
};

TEST(WindowFill, SharesTheCopperOverTheWindow)
{
    // 5 cm2, 120 V to 12 V: 901 turns of 0.375 mm, 91 of 1.180 mm.
    const Winding_copper primary = {901.0f, metric_wires()[23].cross_section};
    const Winding_copper secondary = {91.0f, metric_wires()[43].cross_section};
    const Fill_case cases[] = {
        {primary, secondary, 12.5f, 37.5f, "42.4595", true},
        {primary, secondary, 20.0f, 37.5f, "26.5372", false},
        {{100.0f, 0.5f}, {50.0f, 1.0f}, 10.0f, 25.0f, "40", false},  // at the limit, not above it
        {{100.0f, 0.5f}, {60.0f, 1.0f}, 10.0f, 25.0f, "44", true},
        {{100.0f, 0.5f}, {50.0f, 1.0f}, 0.0f, 25.0f, "Infinity", true},  // no room at all
        {{0.0f, 0.5f}, {0.0f, 1.0f}, 10.0f, 25.0f, "0", false},
    };
    for (const Fill_case& c : cases) {
        const Window_fill fill = window_fill(c.primary, c.secondary, c.width, c.height);
        EXPECT_EQ(figure_text(fill.percent), c.percent) << c.width << " x " << c.height;
        EXPECT_EQ(fill.too_full, c.too_full) << c.width << " x " << c.height;
    }
}

TEST(WindowFill, IsNotTooFullWhenItIsNotANumber)
{
    const Window_fill fill = window_fill({100.0f, 0.5f}, {50.0f, 1.0f}, 0.0f, inf);
    EXPECT_EQ(figure_text(fill.percent), "-NaN");
    EXPECT_FALSE(fill.too_full);
}

struct Written_case {
    float value;
    const char* text;
};

void check_written(Figure (*format)(float), std::initializer_list<Written_case> cases)
{
    for (const Written_case& c : cases)
        EXPECT_EQ(format(c.value).view(), c.text) << "bits " << float_bits(c.value);
}

TEST(FormatThreeDecimals, WritesTheStoredValueExactlyRounded)
{
    check_written(format_three_decimals, {
                                             {1.18f, "1.180"},
                                             {0.106f, "0.106"},
                                             {1.13984f, "1.140"},
                                             {3.0f, "3.000"},
                                             {0.0625f, "0.062"},  // exact ties go to even
                                             {0.1875f, "0.188"},
                                             {0.0005f, "0.001"},  // the float lies just above the tie
                                             {0.00025f, "0.000"},
                                             {0.0f, "0.000"},
                                             {-0.0f, "-0.000"},
                                             {-1.18f, "-1.180"},
                                             {1234567.0f, "1234567.000"},
                                             {1e16f, "10000000272564224.000"},  // the float's exact value
                                         });
}

TEST(FormatThreeDecimals, LeavesTheFormBeyondItsRange)
{
    check_written(format_three_decimals, {
                                             {2e16f, "2e+16"},  // 2 * 10^19 thousandths pass 2^64
                                             {inf, "Infinity"},
                                             {-inf, "-Infinity"},
                                             {nan, "NaN"},
                                         });
}

TEST(FormatThreeSignificant, KeepsThreeDigitsInFixedForm)
{
    check_written(format_three_significant, {
                                                {1.02041f, "1.02"},
                                                {0.0314159f, "0.0314"},
                                                {0.00785398f, "0.00785"},
                                                {12.0f, "12.0"},
                                                {2.5f, "2.50"},
                                                {42.4595f, "42.5"},
                                                {123.4f, "123"},
                                                {1234.0f, "1230"},
                                                {123456.0f, "123000"},
                                                {0.00012345f, "0.000123"},
                                                {-1.02041f, "-1.02"},
                                            });
}

TEST(FormatThreeSignificant, RoundsExactlyAndCarriesIntoTheNextPower)
{
    check_written(format_three_significant,
                  {
                      {1.125f, "1.12"},  // exact ties go to even
                      {1.375f, "1.38"},
                      {0.0625f, "0.0625"},
                      {1005.0f, "1000"},
                      {1015.0f, "1020"},
                      {999.5f, "1000"},
                      {9.995f, "9.99"},  // the float lies just below the tie
                      {99999.5f, "100000"},
                      {0.0000999999f, "0.000100"},
                      {0.000999999f, "0.00100"},
                      {1000.0f, "1000"},  // powers of ten, where log10 may land either side
                      {0.001f, "0.00100"},
                      {100000.0f, "100000"},
                  });
}

TEST(FormatThreeSignificant, LeavesTheFormBeyondItsRange)
{
    check_written(format_three_significant, {
                                                {0.00001234f, "1.234e-05"},
                                                {999999.0f, "999999"},  // rounds to 10^6
                                                {3e7f, "3e+07"},
                                                {0.0f, "0"},
                                                {-0.0f, "-0"},
                                                {inf, "Infinity"},
                                                {nan, "NaN"},
                                            });
}

// printf's "%.3f", "%.0f" and "%.2e" round exactly too: compare on a
// spread of bit patterns over every float that has a fixed form here.
TEST(WrittenForms, AgreeWithPrintf)
{
    for (std::uint32_t bits = 0; bits < 0x7F80'0000; bits += 4093) {
        const float value = float_with_bits(bits);
        char expected[64];
        if (double(value) * 1000 < 0x1p64) {
            std::snprintf(expected, sizeof expected, "%.3f", double(value));
            ASSERT_EQ(format_three_decimals(value).view(), expected) << "bits " << bits;
            std::snprintf(expected, sizeof expected, "%.0f", double(value));
            ASSERT_EQ(format_whole_number(value).view(), expected) << "bits " << bits;
        }
        // "d.dde+x" laid out in fixed form: the three digits, moved by x.
        std::snprintf(expected, sizeof expected, "%.2e", double(value));
        const std::string digits = {expected[0], expected[2], expected[3]};
        const int exponent = std::atoi(expected + 5);
        if (value == 0.0f || exponent < -4 || exponent > 5)
            continue;
        const auto places = [](int count) { return static_cast<std::size_t>(count); };
        const std::string fixed = exponent >= 2   ? digits + std::string(places(exponent - 2), '0')
                                  : exponent >= 0 ? digits.substr(0, places(exponent + 1)) + "."
                                                        + digits.substr(places(exponent + 1))
                                                  : "0." + std::string(places(-exponent - 1), '0') + digits;
        ASSERT_EQ(format_three_significant(value).view(), fixed) << "bits " << bits;
    }
}

TEST(FormatWholeNumber, WritesTheNearestWholeNumber)
{
    check_written(format_whole_number, {
                                           {91.0f, "91"},
                                           {901.0f, "901"},
                                           {0.0f, "0"},
                                           {-0.0f, "-0"},
                                           {-90.0f, "-90"},
                                           {2.5f, "2"},  // exact ties go to even
                                           {3.5f, "4"},
                                           {1e19f, "9999999980506447872"},  // the float's exact value
                                           {2e19f, "2e+19"},                // beyond 2^64
                                           {inf, "Infinity"},
                                           {nan, "NaN"},
                                       });
}

}  // namespace
