// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstdint>

// Unsigned 128-bit integers, modulo 2^128 as unsigned __int128 computes
// them, for machines that lack that type (32-bit ARM). Two 64-bit halves;
// only the operations that exact figure rounding uses.
class Uint128 {
public:
    constexpr Uint128(std::uint64_t low = 0) : high_(0), low_(low) {}

    explicit constexpr operator std::uint64_t() const { return low_; }

    friend constexpr bool operator==(Uint128, Uint128) = default;
    friend constexpr std::strong_ordering operator<=>(Uint128 a, Uint128 b)
    {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    friend constexpr Uint128 operator+(Uint128 a, Uint128 b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b)
    {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }

    // Shifts by 0 to 127 places.
    friend constexpr Uint128 operator<<(Uint128 a, int places)
    {
        if (places == 0)
            return a;
        if (places >= 64)
            return {a.low_ << (places - 64), 0};
        return {a.high_ << places | a.low_ >> (64 - places), a.low_ << places};
    }
    friend constexpr Uint128 operator>>(Uint128 a, int places)
    {
        if (places == 0)
            return a;
        if (places >= 64)
            return {0, a.high_ >> (places - 64)};
        return {a.high_ >> places, a.low_ >> places | a.high_ << (64 - places)};
    }

    // The low 128 bits of the product: the high halves' product is a
    // multiple of 2^128, and each cross product counts only in its low half.
    friend constexpr Uint128 operator*(Uint128 a, Uint128 b)
    {
        Uint128 product = full_product(a.low_, b.low_);
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }

    // Long division, one bit of the quotient at a time; `divisor` is not 0.
    // The remainder is never above the dividend's bits taken so far, so
    // shifting in the next bit never carries out of 128 bits.
    friend constexpr Uint128 operator/(Uint128 dividend, Uint128 divisor)
    {
        Uint128 quotient;
        Uint128 remainder;
        for (int bit = 127; bit >= 0; --bit) {
            remainder = remainder << 1;
            remainder.low_ |= (dividend >> bit).low_ & 1;
            quotient = quotient << 1;
            if (remainder >= divisor) {
                remainder = remainder - divisor;
                quotient.low_ |= 1;
            }
        }
        return quotient;
    }

    constexpr Uint128& operator*=(Uint128 factor) { return *this = *this * factor; }
    constexpr Uint128& operator<<=(int places) { return *this = *this << places; }

private:
    constexpr Uint128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    // a * b in full, from the four products of their 32-bit halves. Each
    // partial product is at most (2^32 - 1)^2 = 2^64 - 2^33 + 1, so the
    // middle sum below, with two more terms under 2^32, stays under 2^64.
    static constexpr Uint128 full_product(std::uint64_t a, std::uint64_t b)
    {
        constexpr std::uint64_t half = 0xFFFF'FFFF;
        const std::uint64_t low_low = (a & half) * (b & half);
        const std::uint64_t high_low = (a >> 32) * (b & half);
        const std::uint64_t low_high = (a & half) * (b >> 32);
        const std::uint64_t high_high = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (low_low >> 32) + (high_low & half) + low_high;
        return {high_high + (high_low >> 32) + (middle >> 32), middle << 32 | (low_low & half)};
    }

    std::uint64_t high_;
    std::uint64_t low_;
};
