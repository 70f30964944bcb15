// SPDX-License-Identifier: MIT
#include "calculation/figure.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

#include "calculation/uint128.hpp"

namespace {

// The compiler's own 128-bit integers where it has them; otherwise (32-bit
// ARM, or a test of this path) the same arithmetic on two 64-bit halves.
#if defined(__SIZEOF_INT128__) && !defined(ZELPOMIX_PORTABLE_UINT128)
using u128 = unsigned __int128;
#else
using u128 = Uint128;
#endif

constexpr int significant_digits = 6;
constexpr std::uint32_t lowest_rounded = 100'000;    // 10^(digits - 1)
constexpr std::uint32_t beyond_rounded = 1'000'000;  // 10^digits

// log10(2) ~ 78913 / 2^18, from below.
constexpr int log10_2_numerator = 78913;
constexpr int log10_2_shift = 18;

// Figures of this magnitude take the exact integer path below; the bounds
// keep its integers under 2^111 (derived there). Beyond them, which the
// dialogue's figures seldom reach, the library's correctly rounded
// general format does the same job more slowly.
constexpr float lowest_exact = 1e-20f;
constexpr float beyond_exact = 1e30f;

// 10^0 .. 10^38, all that 128 bits hold.
constexpr auto powers_of_ten = [] {
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// 10^n for 0 <= n <= 38.
u128 power_of_ten(int n) { return powers_of_ten[static_cast<std::size_t>(n)]; }

// A positive value rounded to six significant digits: digits * 10^(exponent - 5).
struct Rounded {
    std::uint32_t digits;  // lowest_rounded .. beyond_rounded - 1
    int exponent;
};

// Rounds exactly (to nearest, ties to even, as printf does) by working on
// the float's exact value m * 2^e as a fraction of 128-bit integers. Empty
// outside the range where those integers cannot overflow.
std::optional<Rounded> round_to_six_digits(float magnitude)
{
    // Within this range every integer below stays under 2^111, well short
    // of where 128-bit arithmetic wraps. The leading digit's exponent (the
    // estimate below) is -21 .. 29, so scale is -24 .. 26. For scale >= 0
    // the value is below 10^7 < 2^24, so binary_exponent <= 0: numerator =
    // mantissa * 10^scale < 2^24 * 10^26 < 2^111, and the denominator is at
    // most 10 * 2^shift with shift <= 90, as 1e-20 > 2^-67. For scale < 0
    // the value is at least 10^6 > 2^19, so shift <= 4: numerator = the
    // value < 1e30 < 2^100, and the denominator is below 10^25 * 2^4 <
    // 2^88. The remainder is below the denominator.
    if (!(magnitude >= lowest_exact && magnitude < beyond_exact))
        return std::nullopt;
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const std::uint32_t mantissa = (bits & 0x7F'FFFF) | 0x80'0000;   // normal: never 0 here
    const int binary_exponent = static_cast<int>(bits >> 23) - 150;  // value = mantissa * 2^this

    // floor(log10(value)), or one less. With k = binary_exponent + 23 the
    // value lies in [2^k, 2^(k+1)), so floor(log10(value)) is F or F + 1
    // for F = floor(k * log10(2)). 78913 / 2^18 is below log10(2) by less
    // than 8e-7, so over this range's k (-67 .. 99) the product is off by
    // less than 8e-5, while k * log10(2) for k other than 0 is never
    // within 0.004 of an integer (93 * log10(2) = 27.9958 comes nearest):
    // the floors agree, and the estimate is F. (>> of a negative number
    // rounds down, as C++20 defines it.)
    const int leading = ((binary_exponent + 23) * log10_2_numerator) >> log10_2_shift;
    int scale = significant_digits - 1 - leading;  // value * 10^scale ~ digits

    // value * 10^scale = numerator / (power * 2^shift)
    u128 numerator = mantissa;
    u128 power = 1;
    if (scale >= 0)
        numerator *= power_of_ten(scale);
    else
        power = power_of_ten(-scale);
    int shift = 0;
    if (binary_exponent >= 0)
        numerator <<= binary_exponent;
    else
        shift = -binary_exponent;

    // Its integer part; below 10^7, as the estimate is right or one low.
    // Below 10^6 the value needs no division at all.
    const u128 whole = numerator >> shift;
    auto quotient = static_cast<std::uint64_t>(power == 1 ? whole : whole / power);
    if (quotient >= beyond_rounded) {
        quotient /= 10;  // floor(floor(x) / 10) == floor(x / 10)
        power *= 10;
        --scale;
    }
    const u128 denominator = power << shift;
    const u128 twice_remainder = 2 * (numerator - quotient * denominator);
    auto digits = static_cast<std::uint32_t>(quotient);
    if (twice_remainder > denominator || (twice_remainder == denominator && digits % 2 == 1))
        ++digits;
    if (digits == beyond_rounded) {
        digits = lowest_rounded;
        --scale;
    }
    return Rounded{digits, significant_digits - 1 - scale};
}

// "%g" from the rounded digits: fixed form for exponents -4 to 5, otherwise
// scientific; trailing zeros and a bare point dropped.
char* write_general(char* out, Rounded rounded)
{
    char digits[significant_digits];
    std::to_chars(digits, digits + significant_digits, rounded.digits);
    int count = significant_digits;
    while (digits[count - 1] == '0')
        --count;

    const int exponent = rounded.exponent;
    if (exponent >= -4 && exponent < significant_digits) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = '.';
            for (int i = -1; i > exponent; --i)
                *out++ = '0';
            return std::copy(digits, digits + count, out);
        }
        const int integer_digits = exponent + 1;
        for (int i = 0; i < integer_digits; ++i)
            *out++ = i < count ? digits[i] : '0';
        if (count > integer_digits) {
            *out++ = '.';
            out = std::copy(digits + integer_digits, digits + count, out);
        }
        return out;
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + count, out);
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 3, magnitude).ptr;
}

}  // namespace

Figure format_figure(float value)
{
    Figure figure{};
    char* out = figure.text;
    if (std::signbit(value))
        *out++ = '-';
    const float magnitude = std::fabs(value);
    if (!std::isfinite(magnitude)) {
        const std::string_view word = std::isinf(magnitude) ? "Infinity" : "NaN";
        out = std::copy(word.begin(), word.end(), out);
    } else if (magnitude == 0.0f) {
        *out++ = '0';
    } else if (const std::optional<Rounded> rounded = round_to_six_digits(magnitude)) {
        out = write_general(out, *rounded);
    } else {
        // General form with 6 significant digits is exactly "%g". (Where
        // the library lacks it, the C library's own "%g" in the C locale.)
#if defined(__cpp_lib_to_chars)
        const std::to_chars_result written = std::to_chars(out, std::end(figure.text), double(magnitude),
                                                           std::chars_format::general, significant_digits);
        out = written.ptr;
#else
        const std::size_t room = static_cast<std::size_t>(std::end(figure.text) - out);
        out += std::snprintf(out, room, "%g", double(magnitude));
#endif
    }
    figure.size = static_cast<std::size_t>(out - figure.text);
    return figure;
}
