// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>

// A float's bits and back, and a double's bits, as std::bit_cast would
// give them (the web build's library lacks it).
inline std::uint32_t float_bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float float_with_bits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline std::uint64_t double_bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
