// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Conversions between decimal digits and doubles that are exact for any
// length: the decimal is held digit by digit and multiplied and divided by
// powers of two without ever losing a digit, so that the one rounding is
// decided on the exact value. Slow beside a fast path, and only needed
// where none applies: the reader's long or far-out numbers, and the
// design's figures (which printf would otherwise write, with all the
// long-double code that it links).

// The double nearest to the integer `digits` (ASCII, at most 801 of them,
// the first not '0') times 10^exponent, ties to even, where that is at
// most 10^401 and at least 10^-400 (what is beyond is infinite or zero).
double nearest_double(std::string_view digits, std::int64_t exponent);

// Enough room for what the two below write for any double and at most
// max_decimals decimals: a sign, the 309 digits of the largest double, a
// point and the decimals.
inline constexpr int max_decimals = 9;
inline constexpr std::size_t written_room = 1 + 309 + 1 + max_decimals;

// printf's "%.*f" and "%.*e" of `value` with `decimals` (0 to
// max_decimals) decimals, rounded exactly to nearest, ties to even:
// "-0.50", "1.25e-07"; "inf", "-inf", "nan" and "-nan" as printf writes
// them. Each gives the end of what it wrote.
char* write_fixed(char* out, double value, int decimals);
char* write_scientific(char* out, double value, int decimals);
