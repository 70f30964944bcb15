// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// A decimal number gathered digit by digit, in memory that does not grow
// with its length, and rounded correctly: first to the nearest double,
// then that double to the nearest float.
class Decimal_number {
public:
    void set_negative() { negative_ = true; }
    void add_integer_digit(char digit);
    void add_fraction_digit(char digit);
    void add_exponent_digit(char digit);
    void set_exponent_negative() { exponent_negative_ = true; }

    float to_float() const;

private:
    void keep(char digit);

    // A double's halfway points have at most 767 significant digits, so
    // this many, plus whether any non-zero digit was dropped, decide its
    // rounding exactly.
    static constexpr std::size_t kept_digits = 800;
    // Beyond this the value is infinite or zero whatever its digits.
    static constexpr std::int64_t exponent_limit = 1'000'000'000;

    // Up to this many digits, with a small enough exponent, one exact
    // double operation rounds correctly.
    static constexpr std::size_t fast_digits = 15;
    static constexpr std::int64_t fast_exponent = 22;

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
