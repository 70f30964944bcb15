// SPDX-License-Identifier: MIT
#include "calculation/uint128.hpp"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Native = unsigned __int128;

Native native(Uint128 value)
{
    return Native{static_cast<std::uint64_t>(value >> 64)} << 64 | static_cast<std::uint64_t>(value);
}

// high * 2^64 + low.
Uint128 portable(Native value)
{
    const Uint128 high = static_cast<std::uint64_t>(value >> 64);
    const Uint128 low = static_cast<std::uint64_t>(value);
    return (high << 64) + low;
}

std::string hex(Native value)
{
    char text[40];
    std::snprintf(text, sizeof text, "0x%016llx%016llx", static_cast<unsigned long long>(value >> 64),
                  static_cast<unsigned long long>(value));
    return text;
}

// Where carries cross the 32- and 64-bit boundaries, and random values of
// every length.
std::vector<Native> operands()
{
    const Native one = 1;
    std::vector<Native> values = {
        0,
        1,
        2,
        3,
        10,
        0xFFFF'FFFF,
        one << 32,
        (one << 32) + 1,
        ~std::uint64_t{0},
        one << 64,
        (one << 64) + 1,
        (one << 64) - 1 + (one << 96),
        one << 127,
        (one << 127) + 1,
        ~Native{0},
        ~Native{0} - 1,
        Native{10'000'000'000'000'000'000u} * 10'000'000'000'000'000'000u,
    };
    std::mt19937_64 random(20261222);
    for (int bits = 1; bits <= 128; bits += 3) {
        const Native value = Native{random()} << 64 | random();
        values.push_back(value >> (128 - bits));
    }
    return values;
}

TEST(Uint128, ComputesAsUnsignedInt128)
{
    const std::vector<Native> values = operands();
    for (const Native a : values) {
        for (const Native b : values) {
            const Uint128 x = portable(a);
            const Uint128 y = portable(b);
            const std::string operands = hex(a) + ", " + hex(b);
            EXPECT_EQ(native(x + y), a + b) << operands;
            EXPECT_EQ(native(x - y), a - b) << operands;
            EXPECT_EQ(native(x * y), a * b) << operands;
            if (b != 0) {
                EXPECT_EQ(native(x / y), a / b) << operands;
            }
            EXPECT_EQ(x == y, a == b) << operands;
            EXPECT_EQ(x < y, a < b) << operands;
            EXPECT_EQ(x > y, a > b) << operands;
        }
    }
}

TEST(Uint128, ShiftsAsUnsignedInt128)
{
    for (const Native a : operands()) {
        for (int places = 0; places < 128; ++places) {
            EXPECT_EQ(native(portable(a) << places), a << places) << hex(a) << " by " << places;
            EXPECT_EQ(native(portable(a) >> places), a >> places) << hex(a) << " by " << places;
        }
    }
}

}  // namespace
