// SPDX-License-Identifier: MIT
#include "design/written.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "reading/exact_decimal.hpp"

namespace design {

namespace {

// The longest text: a sign, the 309 digits of the largest double, the
// point and nine decimals, with room to spare.
using Buffer = char[340];
static_assert(sizeof(Buffer) >= written_room);

// `value` with `precision` digits after the point, fixed or in scientific
// form, converted exactly (printf would bring its long-double code into
// the page's module).
std::string_view written(Buffer& buffer, double value, bool scientific, int precision)
{
    char* const end =
        scientific ? write_scientific(buffer, value, precision) : write_fixed(buffer, value, precision);
    return {buffer, static_cast<std::size_t>(end - buffer)};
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
