// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Clinger's fast path: the integer `digits` times 10^exponent, where one
// IEEE multiplication or division of two exact doubles gives it correctly
// rounded. An integer up to 2^53 is an exact double, and so is 10^k for
// k <= 22 (2^k * 5^k, 5^22 < 2^53). Empty elsewhere.
std::optional<double> fast_double(std::uint64_t digits, std::int64_t exponent);

// A decimal number gathered digit by digit, in memory that does not grow
// with its length, and rounded correctly to the nearest double.
class Decimal_number {
public:
    void set_negative() { negative_ = true; }
    void add_integer_digit(char digit);
    void add_fraction_digit(char digit);
    void add_exponent_digit(char digit);
    void set_exponent_negative() { exponent_negative_ = true; }

    double to_double() const;

private:
    void keep(char digit);

    // How many significant digits decide the rounding to double exactly.
    // A halfway point between two adjacent doubles is an odd multiple of
    // 2^-1075 or of a larger power of two, so it is N / 10^k with N odd
    // times a power of 5: it has no trailing zeros, and at most as many
    // significant digits as (2^54 - 1) * 5^1075, which has 768 (16.3 +
    // 751.4 digits). Keep 800 digits and note whether a dropped one was
    // not zero: the kept digits D and the value x then satisfy
    // D <= x < D + u, u a unit in the 800th digit, and a halfway point of
    // at most 800 digits with the same leading digit as D is a multiple of
    // u, so none lies strictly between D and x. Writing one more digit 1
    // after D when something was dropped gives a value strictly inside
    // (D, D + u) too: it rounds as x does.
    static constexpr std::size_t kept_digits = 800;

    // The exponent stops growing at this size, so exponent_ * 10 + 9 stays
    // below 2^63. |scale_| is at most the number of digits read, which for
    // any input a process can read (10^17 bytes is 100 PB) is below
    // 10^17 - 1201; a saturated exponent then puts the leading digit more
    // than out_of_range_exponent places from the point, up to 800 digits
    // included: the value is infinite or zero, as the exact exponent
    // would make it.
    static constexpr std::int64_t exponent_limit = 100'000'000'000'000'000;

    // A value whose leading digit is at 10^e with e above this is at least
    // 10^401, above the largest double (1.8 * 10^308): infinite. With e
    // below minus this it is below 10^-400, under half the smallest double
    // (4.9 * 10^-324 / 2): zero. Either way with the sign it had.
    static constexpr std::int64_t out_of_range_exponent = 400;

    // As many digits as an unsigned 64-bit integer holds in any case
    // (10^19 - 1 < 2^64), for the fast path.
    static constexpr std::size_t fast_digits = 19;

    bool negative_ = false;
    bool exponent_negative_ = false;
    bool dropped_non_zero_ = false;
    std::size_t count_ = 0;
    std::uint64_t fast_value_ = 0;  // the digits as an integer, while they are few
    // value = digits * 10^(scale_ + exponent_)
    std::int64_t scale_ = 0;
    std::int64_t exponent_ = 0;
    char digits_[kept_digits];
};
