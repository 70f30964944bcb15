// SPDX-License-Identifier: MIT
#include "reading/exact_decimal.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// How many digits the exact value may need at any step.
//   Reading: digits * 10^exponent has at most 801 digits, its point at
//   p = leading place + 1, -399 <= p <= 401. With p > 0, dividing by 2^j
//   to bring it below 1 (j <= 401 log2(10) + 59 = 1391, one step of 59
//   too many at most) adds at most j fraction digits to its 801 - p:
//   860 + 2.33 p <= 1791. With p <= 0 its fraction has at most 399 + 801
//   = 1200 digits, which multiplying leaves as they are; a subnormal then
//   divides by 2^308 at most (10^-400 > 2^-1330): 1508. Multiplying by
//   2^53 at the end adds 16 integer digits.
//   Writing: a double is m * 2^e, m below 2^53 (16 digits); 2^e with e
//   up to 971 makes 309 integer digits, 2^-1074 1074 fraction digits.
constexpr int capacity = 2048;

// The most that one multiplication or division shifts by: a digit times
// 2^59 plus the carry stays below 10 * 2^59 < 2^63.
constexpr int largest_step = 59;

// 0.d[0] d[1] ... d[count - 1] times 10^point, each d a digit 0 to 9, the
// first not 0 and the last not 0 (no digits at all: zero).
struct Digits {
    std::uint8_t d[capacity];
    int count = 0;
    int point = 0;
};

void drop_trailing_zeros(Digits& x)
{
    while (x.count > 0 && x.d[x.count - 1] == 0)
        --x.count;
}

// x times 2^k, 0 < k <= largest_step: from the last digit to the first,
// the carry (below 2^k) moving left, and its own digits put in front.
void multiply(Digits& x, int k)
{
    std::uint64_t carry = 0;
    for (int i = x.count - 1; i >= 0; --i) {
        const std::uint64_t n = (std::uint64_t{x.d[i]} << k) + carry;
        x.d[i] = static_cast<std::uint8_t>(n % 10);
        carry = n / 10;
    }
    std::uint8_t front[20];
    int more = 0;
    for (; carry > 0; carry /= 10)
        front[more++] = static_cast<std::uint8_t>(carry % 10);
    std::memmove(x.d + more, x.d, static_cast<std::size_t>(x.count));
    for (int i = 0; i < more; ++i)
        x.d[i] = front[more - 1 - i];
    x.count += more;
    x.point += more;
    drop_trailing_zeros(x);
}

// x divided by 2^k, 0 < k <= largest_step, x not zero: long division from
// the first digit, each digit of the quotient written where one was read
// or, once all are read, after them (at most k more: x / 2^k = x * 5^k /
// 10^k).
void divide(Digits& x, int k)
{
    const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
    int read = 0;
    int written = 0;
    std::uint64_t n = 0;
    while (n >> k == 0) {  // the quotient's leading zeros
        n = n * 10 + (read < x.count ? x.d[read] : 0);
        ++read;
    }
    x.point -= read - 1;
    for (; read < x.count; ++read) {
        x.d[written++] = static_cast<std::uint8_t>(n >> k);
        n = (n & mask) * 10 + x.d[read];
    }
    for (; n > 0; n = (n & mask) * 10)
        x.d[written++] = static_cast<std::uint8_t>(n >> k);
    x.count = written;
    drop_trailing_zeros(x);
}

// x times 2^k for any k, in steps.
void scale_by_power_of_two(Digits& x, int k)
{
    for (int step; k > 0; k -= step)
        multiply(x, step = std::min(k, largest_step));
    for (int step; k < 0; k += step)
        divide(x, step = std::min(-k, largest_step));
}

// Whether x rounds up when only its first `kept` digits are kept (none, or
// fewer than none: then x is below half a unit of the last place kept, or
// at most half of it): to nearest, ties to even, on the exact digits.
bool rounds_up(const Digits& x, int kept)
{
    if (kept < 0 || kept >= x.count)
        return false;
    if (x.d[kept] != 5)
        return x.d[kept] > 5;
    if (kept + 1 < x.count)  // something after the 5: above the tie
        return true;
    return kept > 0 && x.d[kept - 1] % 2 == 1;
}

// x rounded to its first `kept` digits, as rounds_up says.
void round_to(Digits& x, int kept)
{
    const bool up = rounds_up(x, kept);
    x.count = std::clamp(kept, 0, x.count);
    if (up) {
        int i = kept - 1;
        for (; i >= 0 && x.d[i] == 9; --i)
            x.d[i] = 0;
        if (i >= 0) {
            ++x.d[i];
        } else {  // all nines, or nothing kept: 1 in the place before
            x.d[0] = 1;
            x.count = 1;
            ++x.point;
        }
    }
    drop_trailing_zeros(x);
}

// The integer part of x, which is below 2^64.
std::uint64_t integer_part(const Digits& x)
{
    std::uint64_t n = 0;
    for (int i = 0; i < x.point; ++i)
        n = n * 10 + (i < x.count ? x.d[i] : 0);
    return n;
}

// The exact digits of a finite double's magnitude.
Digits exact_digits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binary_exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binary_exponent = biased - 1075;
    }
    Digits x;
    std::uint8_t reversed[20];
    for (; mantissa > 0; mantissa /= 10)
        reversed[x.count++] = static_cast<std::uint8_t>(mantissa % 10);
    for (int i = 0; i < x.count; ++i)
        x.d[i] = reversed[x.count - 1 - i];
    x.point = x.count;
    drop_trailing_zeros(x);
    if (x.count > 0)
        scale_by_power_of_two(x, binary_exponent);
    return x;
}

// The digit of x at `place` places after the point (before it: place <= 0).
char digit_at(const Digits& x, int place)
{
    const int i = x.point - 1 + place;
    return static_cast<char>('0' + (i >= 0 && i < x.count ? x.d[i] : 0));
}

// What printf writes for an infinity or a NaN, with its sign; null for a
// finite value, whose sign alone is written.
char* sign_or_word(char*& out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (bits >> 63 != 0)
        *out++ = '-';
    if ((bits >> 52 & 0x7FF) != 0x7FF)
        return nullptr;
    const std::string_view word = (bits & ((std::uint64_t{1} << 52) - 1)) != 0 ? "nan" : "inf";
    return std::copy(word.begin(), word.end(), out);
}

}  // namespace

double nearest_double(std::string_view digits, std::int64_t exponent)
{
    Digits x;
    for (const char c : digits)
        x.d[x.count++] = static_cast<std::uint8_t>(c - '0');
    x.point = x.count + static_cast<int>(exponent);
    drop_trailing_zeros(x);
    if (x.count == 0)
        return 0.0;

    // Brought into [1/2, 1), x * 2^binary the value: by steps that stay
    // within a digit or so of the goal, floor(p * log2(10)) bits for a
    // point p places away (59 from 18 places on), and never past 1 on the
    // way up, so that only the way down can overshoot.
    constexpr int bits_for_places[] = {1, 3, 6, 9, 13, 16, 19, 23, 26, 29, 33, 36, 39, 43, 46, 49, 53, 56};
    const auto step = [&](int places) {
        return places < std::ssize(bits_for_places) ? bits_for_places[places] : largest_step;
    };
    int binary = 0;
    while (x.point > 0) {
        const int k = step(x.point);
        divide(x, k);
        binary += k;
    }
    while (x.point < 0 || (x.point == 0 && x.d[0] < 5)) {
        const int k = step(-x.point);
        multiply(x, k);
        binary -= k;
    }
    // The value is 2x * 2^(binary - 1), 2x in [1, 2): a double's exponent
    // is binary - 1, or -1022 for a subnormal, whose 2x is divided down.
    int exponent_of_double = binary - 1;
    if (exponent_of_double < -1022) {
        scale_by_power_of_two(x, exponent_of_double + 1022);
        exponent_of_double = -1022;
    }
    if (exponent_of_double > 1023)
        return std::numeric_limits<double>::infinity();
    // The 53 bits of the mantissa: 2x * 2^52, rounded.
    scale_by_power_of_two(x, 53);
    std::uint64_t mantissa = integer_part(x) + (rounds_up(x, x.point) ? 1 : 0);
    if (mantissa == std::uint64_t{1} << 53) {  // rounded up to the next power of two
        mantissa >>= 1;
        ++exponent_of_double;
        if (exponent_of_double > 1023)
            return std::numeric_limits<double>::infinity();
    }
    // A subnormal has no implicit bit, and the biased exponent 0.
    const std::uint64_t implicit = std::uint64_t{1} << 52;
    const std::uint64_t biased =
        mantissa >= implicit ? static_cast<std::uint64_t>(exponent_of_double + 1023) : 0;
    const std::uint64_t bits = biased << 52 | (mantissa & (implicit - 1));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

char* write_fixed(char* out, double value, int decimals)
{
    if (char* end = sign_or_word(out, value))
        return end;
    Digits x = exact_digits(value);
    round_to(x, x.point + decimals);
    if (x.point <= 0)
        *out++ = '0';
    for (int place = 1 - x.point; place <= 0; ++place)
        *out++ = digit_at(x, place);
    if (decimals > 0)
        *out++ = '.';
    for (int place = 1; place <= decimals; ++place)
        *out++ = digit_at(x, place);
    return out;
}

char* write_scientific(char* out, double value, int decimals)
{
    if (char* end = sign_or_word(out, value))
        return end;
    Digits x = exact_digits(value);
    round_to(x, 1 + decimals);
    // Zero is written 0.00e+00.
    const int exponent = x.count > 0 ? x.point - 1 : 0;
    for (int i = 0; i <= decimals; ++i) {
        *out++ = static_cast<char>('0' + (i < x.count ? x.d[i] : 0));
        if (i == 0 && decimals > 0)
            *out++ = '.';
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        *out++ = '0';
    char reversed[4];
    int count = 0;
    for (int n = magnitude; count == 0 || n > 0; n /= 10)
        reversed[count++] = static_cast<char>('0' + n % 10);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}
