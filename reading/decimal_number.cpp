// SPDX-License-Identifier: MIT
#include "reading/decimal_number.hpp"

#include <algorithm>
#include <cfloat>
#include <limits>

#include "reading/exact_decimal.hpp"

// The fast path's one operation is rounded once, as IEEE 754 defines, to
// double, not to a wider format first, as x87 arithmetic does.
static_assert(std::numeric_limits<double>::is_iec559);
static_assert(
    FLT_EVAL_METHOD == 0,
    "double arithmetic must round to double at each step: 32-bit x86 builds need -msse2 -mfpmath=sse");

std::optional<double> fast_double(std::uint64_t digits, std::int64_t exponent)
{
    constexpr std::uint64_t exact_integers = std::uint64_t{1} << 53;
    constexpr std::int64_t exact_powers = 22;
    if (digits > exact_integers || exponent < -exact_powers || exponent > exact_powers)
        return std::nullopt;
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto value = static_cast<double>(digits);
    return exponent < 0 ? value / powers[-exponent] : value * powers[exponent];
}

void Decimal_number::keep(char digit)
{
    if (count_ < fast_digits)
        fast_value_ = fast_value_ * 10 + static_cast<std::uint64_t>(digit - '0');
    digits_[count_++] = digit;
}

void Decimal_number::add_integer_digit(char digit)
{
    if (count_ == 0 && digit == '0')
        return;  // a leading zero
    if (count_ < kept_digits) {
        keep(digit);
    } else {
        dropped_non_zero_ |= digit != '0';
        ++scale_;
    }
}

void Decimal_number::add_fraction_digit(char digit)
{
    if (count_ == 0 && digit == '0') {
        --scale_;  // a leading zero
    } else if (count_ < kept_digits) {
        keep(digit);
        --scale_;
    } else {
        dropped_non_zero_ |= digit != '0';
    }
}

void Decimal_number::add_exponent_digit(char digit)
{
    if (exponent_ < exponent_limit)
        exponent_ = exponent_ * 10 + (digit - '0');
}

double Decimal_number::to_double() const
{
    double magnitude = 0.0;
    if (count_ > 0) {
        const std::int64_t exponent = scale_ + (exponent_negative_ ? -exponent_ : exponent_);
        // Decimal exponent of the leading digit; doubles span -324 to 308.
        const std::int64_t leading = exponent + static_cast<std::int64_t>(count_) - 1;
        const std::optional<double> fast =
            count_ <= fast_digits ? fast_double(fast_value_, exponent) : std::nullopt;
        if (fast) {
            magnitude = *fast;
        } else if (leading > out_of_range_exponent) {
            magnitude = std::numeric_limits<double>::infinity();
        } else if (leading >= -out_of_range_exponent) {
            // The digits, and one for the dropped ones.
            char text[kept_digits + 1];
            char* end = std::copy(digits_, digits_ + count_, text);
            std::int64_t written_exponent = exponent;
            if (dropped_non_zero_) {
                // Stands for the dropped digits: above the kept ones, below
                // the next number with as many digits.
                *end++ = '1';
                --written_exponent;
            }
            magnitude = nearest_double({text, static_cast<std::size_t>(end - text)}, written_exponent);
        }
    }
    return negative_ ? -magnitude : magnitude;
}
