// SPDX-License-Identifier: MIT
#include "design/written.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace design {

namespace {

std::string printf_fixed(double value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Doubles of every magnitude a design gives, and their neighbours.
std::vector<double> spread()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<double> values;
    for (int exponent = -7; exponent <= 9; ++exponent)
        for (int i = 0; i < 400; ++i) {
            const double x = mantissa(random) * std::pow(10.0, exponent);
            values.insert(values.end(), {x, -x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)});
        }
    return values;
}

struct Fixed_case {
    double value;
    int decimals;
    const char* text;
};

TEST(FixedText, KeepsTrailingZerosAndRoundsExactTiesToEven)
{
    const Fixed_case cases[] = {
        {0.45, 3, "0.450"},           {2.0, 3, "2.000"}, {12.0209, 1, "12.0"}, {0.499, 2, "0.50"},
        {-9.4357, 2, "-9.44"},        {31.18, 0, "31"},  {198.46, 1, "198.5"}, {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},           {2.5, 0, "2"},     {3.5, 0, "4"},        {0.0625, 3, "0.062"},
        {1.0005, 3, "1.000"},  // the double is 1.000499999...
        {0.0005, 3, "0.001"},  // and this one 0.000500000000000000010...
        {1234567.25, 1, "1234567.2"}, {0.0, 2, "0.00"},  {-0.001, 2, "-0.00"},
    };
    for (const Fixed_case& c : cases)
        EXPECT_EQ(fixed_text(c.value, c.decimals), c.text) << c.value;
}

TEST(FixedText, WritesWhatPrintfWrites)
{
    for (const double x : spread())
        for (int decimals = 0; decimals <= 3; ++decimals)
            ASSERT_EQ(fixed_text(x, decimals), printf_fixed(x, decimals)) << x << ", " << decimals;
    for (const double x :
         {1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(fixed_text(x, 9), printf_fixed(x, 9)) << x;
}

TEST(SignificantText, KeepsThreeDigitsWithoutAnExponent)
{
    const Fixed_case cases[] = {
        {193.34, 3, "193"},  {1.004, 3, "1.00"},    {0.0530, 3, "0.0530"},     {0.05304, 3, "0.0530"},
        {1.2211, 3, "1.22"}, {9209.44, 3, "9210"},  {19346, 3, "19300"},       {0.00767607, 3, "0.00768"},
        {999.6, 3, "1000"},  {9.996, 3, "10.0"},    {0.0009996, 3, "0.00100"}, {1.125, 3, "1.12"},
        {1.375, 3, "1.38"},  // exact ties, to even
        {2.675, 3, "2.67"},  // the double is 2.67499999...
        {0.0, 3, "0.00"},    {-235.128, 3, "-235"}, {1e-7, 3, "0.000000100"},
    };
    for (const Fixed_case& c : cases)
        EXPECT_EQ(significant_text(c.value), c.text) << c.value;
}

TEST(SignificantText, RoundsAsPrintfRoundsThreeSignificantDigits)
{
    for (const double x : spread()) {
        // printf's three digits, and the power of ten they start at.
        char scientific[32];
        std::snprintf(scientific, sizeof scientific, "%.2e", x);
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        const std::string text = significant_text(x);
        if (exponent <= 2)
            ASSERT_EQ(text, printf_fixed(x, 2 - exponent)) << x;
        else
            ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(scientific, nullptr)) << x;
        ASSERT_EQ(text.find_first_of("e,"), std::string::npos) << x;
    }
}

TEST(PageFigures, GiveAMarginInHundredths)
{
    EXPECT_EQ(margin_text(0.499), "0.50");
    EXPECT_EQ(margin_text(-1.385), "-1.39");
}

}  // namespace

}  // namespace design
