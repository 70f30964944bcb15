// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// The written form of a figure: printf's "%g" of the value widened to
// double, except that infinities and NaNs read "Infinity" and "NaN".
// Twelve characters at most ("-1.23457e+38", "-0.000123457").

// Bytes that write_figure may write into, past the figure's end too:
// sign, up to six digits and "0.000" before them in 8-byte moves.
inline constexpr std::size_t figure_room = 24;

// Writes the figure at `out`, which has room for figure_room bytes, and
// gives the end of it.
char* write_figure(char* out, float value);

struct Figure {
    char text[figure_room];
    std::size_t size;

    std::string_view view() const { return {text, size}; }
};

Figure format_figure(float value);
