// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "calculation/figure.hpp"

// Where the reports go. The dialogue hands in its console; tests and
// benchmarks hand in memory. Calculation never sees a file descriptor.
class Output {
public:
    virtual void write(std::string_view text) = 0;

    // A figure as format_figure writes it; an output with a buffer of its
    // own writes it there in place.
    virtual void write_figure(float value) { write(format_figure(value).view()); }

protected:
    ~Output() = default;
};

// Texts that are always written one right after the other, joined into one
// at compile time: one copy where there would be two or more. `size` is
// their sizes' sum.
template <std::size_t size, typename... Texts>
constexpr std::array<char, size> joined_array(const Texts&... texts)
{
    std::array<char, size> characters{};
    char* out = characters.data();
    ((out = std::copy(texts.begin(), texts.end(), out)), ...);
    return characters;
}
template <const std::string_view&... texts>
inline constexpr auto joined_characters = joined_array<(texts.size() + ...)>(texts...);
template <const std::string_view&... texts>
inline constexpr std::string_view joined{joined_characters<texts...>.data(),
                                         joined_characters<texts...>.size()};
