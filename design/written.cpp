// SPDX-License-Identifier: MIT
#include "design/written.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace design {

namespace {

// The longest text: a sign, the 309 digits of the largest double, the
// point and nine decimals, with room to spare.
using Buffer = char[340];

// `value` with `precision` digits after the point, fixed or in scientific
// form: the library's exact conversion, or printf's where the library has
// none (the web build).
std::string_view written(Buffer& buffer, double value, bool scientific, int precision)
{
#if defined(__cpp_lib_to_chars)
    const auto format = scientific ? std::chars_format::scientific : std::chars_format::fixed;
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value, format, precision).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
#else
    const int size = std::snprintf(buffer, sizeof buffer, scientific ? "%.*e" : "%.*f", precision, value);
    return {buffer, static_cast<std::size_t>(size)};
#endif
}

}  // namespace

std::string fixed_text(double value, int decimals)
{
    Buffer buffer;
    return std::string(written(buffer, value, false, decimals));
}

std::string significant_text(double value)
{
    if (!std::isfinite(value))
        return fixed_text(value, 0);
    // "-d.dde+XX": the three digits, rounded once, and the power of ten of
    // the first (after any carry, as 999.6 gives 1.00e+03).
    Buffer buffer;
    const std::string_view scientific = written(buffer, value, true, 2);
    const bool negative = scientific.front() == '-';
    const std::string_view mantissa = scientific.substr(negative ? 1 : 0, 4);
    const char digits[3] = {mantissa[0], mantissa[2], mantissa[3]};
    const std::string_view power = scientific.substr(scientific.find('e') + 1);
    int exponent = 0;
    std::from_chars(power.data() + 1, power.data() + power.size(), exponent);
    if (power.front() == '-')
        exponent = -exponent;

    std::string text = negative ? "-" : "";
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits, 3);
    } else if (exponent < 2) {
        const auto before = static_cast<std::size_t>(exponent + 1);
        text.append(digits, before);
        text += '.';
        text.append(digits + before, 3 - before);
    } else {
        text.append(digits, 3);
        text.append(static_cast<std::size_t>(exponent - 2), '0');
    }
    return text;
}

}  // namespace design
