// SPDX-License-Identifier: MIT
#include "calculation/core_figures.hpp"

#include <cmath>
#include <limits>

// Narrowing a double beyond the float range gives an infinity, as IEEE 754
// defines it; the figures rely on that.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {
constexpr float power_factor = 60.0f;
constexpr float power_divisor = 49.0f;

// A division makes a NaN from numbers (0/0, infinity/infinity; input never
// holds one). x86 gives its default NaN, quiet with the sign bit set, which
// the figure writes "-NaN"; ARM and WebAssembly may clear that sign. So
// every quotient that is a NaN becomes x86's, whatever the machine.
float quotient_figure(double quotient)
{
    // Quiet, no payload, sign set: 0xFFC00000.
    constexpr float x86_default_nan = -std::numeric_limits<float>::quiet_NaN();
    return std::isnan(quotient) ? x86_default_nan : static_cast<float>(quotient);
}
}  // namespace

float core_power(float area)
{
    // The product is stored as a float before the division: two roundings.
    // Neither step makes a NaN: a square times 60 is a number or +infinity,
    // and so is either over 49.
    const float product = static_cast<float>(double(area) * double(area) * double(power_factor));
    return static_cast<float>(double(product) / double(power_divisor));
}

float winding_turns(float voltage, float area)
{
    return quotient_figure(double(voltage) * turns_constant / double(area));
}

float winding_current(float power, float voltage)
{
    return quotient_figure(double(power) / double(voltage));
}
