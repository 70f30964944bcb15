// SPDX-License-Identifier: MIT
#include "calculation/figure.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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
constexpr std::uint64_t lowest_rounded = 100'000;    // 10^(digits - 1)
constexpr std::uint64_t beyond_rounded = 1'000'000;  // 10^digits

// log10(2) ~ 78913 / 2^18, from below.
constexpr int log10_2_numerator = 78913;
constexpr int log10_2_shift = 18;

template <typename U, std::size_t count>
constexpr std::array<U, count> powers_of(unsigned int base)
{
    std::array<U, count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < count; ++i)
        powers[i] = powers[i - 1] * base;
    return powers;
}

// The integers, and the powers of 5 and of 10 among them, that round the
// floats of one range of binary magnitudes exactly (bounds derived in
// round_exactly).
template <typename Integer, std::size_t fives_count, std::size_t tens_count>
struct Exact_integers {
    using U = Integer;
    static constexpr std::array<U, fives_count> fives = powers_of<U, fives_count>(5);
    static constexpr std::array<U, tens_count> tens = powers_of<U, tens_count>(10);
};
// 2^-39 <= value < 2^64 (about 1.8e-12 to 1.8e19): every figure of a
// dialogue with answers of everyday size, in 64 bits.
constexpr int lowest_narrow = -39;
constexpr int highest_narrow = 63;
using Narrow = Exact_integers<std::uint64_t, 18, 14>;
// Every other finite float, down to the smallest subnormal, in 128.
using Wide = Exact_integers<u128, 51, 34>;

// A positive value rounded to six significant digits: digits * 10^(exponent - 5).
struct Rounded {
    std::uint32_t digits;  // lowest_rounded .. beyond_rounded - 1
    int exponent;
};

// Rounds mantissa * 2^binary_exponent (a float's exact value, in
// [2^k, 2^(k+1))) to six digits exactly, to nearest with ties to even as
// printf does, from `leading`, the estimate floor(k * log10(2)) of its
// leading digit's place. The scaled value x = value * 10^scale, scale =
// 5 - leading, is a fraction of integers, of which the quotient and the
// remainder decide.
//
// The estimate is the place or one below it: value >= 2^k >= 10^leading,
// and value < 2^(k+1) = 2 * 10^(k * log10(2)) < 2 * 10^(leading + 1).
// So 10^5 <= x < 2 * 10^6, and x >= 10^6 only when it is one low.
//
// Bounds (k = binary_exponent + 23 for a normal float, whose mantissa is
// below 2^24; a subnormal has binary_exponent -149, k below -126):
//   scale >= 0 (k <= 19): x = mantissa * 5^scale / 2^shift, shift =
//     -(binary_exponent + scale), at least 4 (it is 18 - k + leading for a
//     normal float, smallest at k = 19). In 64 bits for k >= -39:
//     scale <= 17, and 2^24 * 5^17 < 2^64, shift <= 45. In 128 bits for
//     any float: mantissa * 5^scale = x * 2^shift < 2^21 * 2^shift, and
//     shift = 18 - k + leading <= 18 - 0.699 k <= 106 for a normal float
//     (k >= -126), shift = 149 - scale <= 106 for a subnormal (scale >=
//     43, as value < 10^-37): the numerator is below 2^127.
//   scale < 0 (k >= 20): x = mantissa * 2^binary_exponent / 10^-scale.
//     In 64 bits for k <= 63: mantissa * 2^(k - 23) < 2^64, and 10^-scale
//     <= 10^13 (times 2^3 at most, for k < 23). In 128 bits up to k =
//     127: below 2^128, and 10^-scale <= 10^33 < 2^110.
// Either way the denominator, taken ten times once, and twice the
// remainder below it stay under 2^50 in 64 bits and 2^114 in 128.
//
// Digits rounded up to 10^6 are 10^5, a place higher.
Rounded carried(std::uint64_t quotient, int leading)
{
    if (quotient == beyond_rounded)
        return {static_cast<std::uint32_t>(lowest_rounded), leading + 1};
    return {static_cast<std::uint32_t>(quotient), leading};
}

template <typename Integers>
Rounded round_exactly(std::uint32_t mantissa, int binary_exponent, int leading)
{
    using U = typename Integers::U;
    const int scale = significant_digits - 1 - leading;
    std::uint64_t quotient;
    U remainder;
    U denominator;
    if (scale >= 0) {
        const int shift = -(binary_exponent + scale);
        const U numerator = U(mantissa) * Integers::fives[static_cast<std::size_t>(scale)];
        const U whole = numerator >> shift;
        quotient = static_cast<std::uint64_t>(whole);
        if (quotient < beyond_rounded) {
            // Half a unit added, less one unless the quotient is odd,
            // carries into it exactly when the remainder is above half,
            // or half and the quotient odd. (It stays below 2^64: 2^63.5
            // + 2^44.)
            const U half = U(1) << (shift - 1);
            return carried(static_cast<std::uint64_t>((numerator + half - U(1 - quotient % 2)) >> shift),
                           leading);
        }
        remainder = numerator - (whole << shift);
        denominator = U(1) << shift;
    } else {
        U numerator = mantissa;
        denominator = Integers::tens[static_cast<std::size_t>(-scale)];
        if (binary_exponent >= 0)
            numerator = numerator << binary_exponent;
        else
            denominator = denominator << -binary_exponent;
        const U whole = numerator / denominator;
        quotient = static_cast<std::uint64_t>(whole);
        remainder = numerator - whole * denominator;
    }
    if (quotient >= beyond_rounded) {
        // One place higher: floor(floor(x) / 10) == floor(x / 10).
        remainder = U(quotient % 10) * denominator + remainder;
        denominator = denominator * U(10);
        quotient /= 10;
        ++leading;
    }
    const U twice_remainder = remainder << 1;
    if (twice_remainder > denominator || (twice_remainder == denominator && quotient % 2 == 1))
        ++quotient;
    return carried(quotient, leading);
}

// "00" to "99".
constexpr auto two_digits = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// "%g" from the rounded digits: fixed form for exponents -4 to 5, otherwise
// scientific; trailing zeros and a bare point dropped. Digits go out eight
// bytes at a time, and what lands past the figure's end is left there.
char* write_rounded(char* out, Rounded rounded)
{
    // The six digits two at a time, from digits / 10^4 in 32.32 fixed
    // point: y = digits * ceil(2^32 / 10^4) is above the exact quotient by
    // less than 10^6 * 0.271 / 2^32 < 6.4e-5, while its fraction is a
    // multiple of 10^-4: the integer part is the first two digits, and
    // the fraction times 100, twice, gives the next two each time (the
    // excess grows to 0.0064, then 0.64, short of the next integer).
    char digits[16] = {};  // the six, and what an 8-byte move from any of them reads
    std::uint64_t y = std::uint64_t{rounded.digits} * 429'497;
    for (int i = 0; i < significant_digits; i += 2) {
        std::memcpy(digits + i, &two_digits[2 * (y >> 32)], 2);
        y = (y & 0xFFFF'FFFF) * 100;
    }
    int count = significant_digits;
    while (digits[count - 1] == '0')  // the first digit is not 0
        --count;

    const int exponent = rounded.exponent;
    if (exponent >= 0 && exponent < significant_digits) {
        const int integer_digits = exponent + 1;
        std::memcpy(out, digits, 8);
        out += integer_digits;
        if (count > integer_digits) {
            *out = '.';
            std::memcpy(out + 1, digits + integer_digits, 8);
            out += 1 + count - integer_digits;
        }
        return out;
    }
    if (exponent < 0 && exponent >= -4) {
        std::memcpy(out, "0.000000", 8);
        out += 1 - exponent;  // "0." and -exponent - 1 zeros
        std::memcpy(out, digits, 8);
        return out + count;
    }
    *out = digits[0];
    if (count > 1) {
        out[1] = '.';
        std::memcpy(out + 2, digits + 1, 8);
    }
    out += count > 1 ? count + 1 : 1;
    out[0] = 'e';
    out[1] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;  // 5 to 45: two digits
    std::memcpy(out + 2, &two_digits[2 * static_cast<std::size_t>(magnitude)], 2);
    return out + 4;
}

}  // namespace

char* write_figure(char* out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (bits >> 31 != 0)
        *out++ = '-';
    const std::uint32_t biased_exponent = bits >> 23 & 0xFF;
    std::uint32_t mantissa = bits & 0x7F'FFFF;
    // value = mantissa * 2^binary_exponent, in [2^k, 2^(k+1)).
    int binary_exponent;
    int k;
    if (biased_exponent - 1 < 0xFE) {  // 1 to 254: a normal float
        mantissa |= 0x80'0000;
        binary_exponent = static_cast<int>(biased_exponent) - 150;
        k = binary_exponent + 23;
    } else if (biased_exponent == 0xFF) {
        const std::string_view word = mantissa != 0 ? "NaN" : "Infinity";
        std::memcpy(out, word.data(), word.size());
        return out + word.size();
    } else if (mantissa == 0) {
        *out = '0';
        return out + 1;
    } else {  // a subnormal
        binary_exponent = -149;
        k = static_cast<int>(std::bit_width(mantissa)) - 1 - 149;
    }
    // floor(k * log10(2)): 78913 / 2^18 is below log10(2) by less than
    // 8e-7, so over the floats' k (-149 .. 127) the product is off by less
    // than 1.2e-4, while k * log10(2) for k other than 0 is never within
    // 0.004 of an integer (93 * log10(2) = 27.9958 comes nearest): the
    // floors agree. (>> of a negative number rounds down, as C++20
    // defines it.)
    const int leading = (k * log10_2_numerator) >> log10_2_shift;
    const Rounded rounded = k >= lowest_narrow && k <= highest_narrow
                                ? round_exactly<Narrow>(mantissa, binary_exponent, leading)
                                : round_exactly<Wide>(mantissa, binary_exponent, leading);
    return write_rounded(out, rounded);
}

Figure format_figure(float value)
{
    Figure figure;
    figure.size = static_cast<std::size_t>(write_figure(figure.text, value) - figure.text);
    return figure;
}
