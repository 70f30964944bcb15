// SPDX-License-Identifier: MIT
#include "calculation/core_figures.hpp"

#include <limits>

// Narrowing a double beyond the float range gives an infinity, as IEEE 754
// defines it; the figures rely on that.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {
constexpr float power_factor = 60.0f;
constexpr float power_divisor = 49.0f;
}  // namespace

float core_power(float area)
{
    // The product is stored as a float before the division: two roundings.
    const float product = static_cast<float>(double(area) * double(area) * double(power_factor));
    return static_cast<float>(double(product) / double(power_divisor));
}

float winding_turns(float voltage, float area)
{
    return static_cast<float>(double(voltage) * turns_constant / double(area));
}

float winding_current(float power, float voltage)
{
    return static_cast<float>(double(power) / double(voltage));
}
