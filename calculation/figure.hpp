// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// The written form of a figure: printf's "%g" of the value widened to
// double, except that infinities and NaNs read "Infinity" and "NaN".
struct Figure {
    char text[32];
    std::size_t size;

    std::string_view view() const { return {text, size}; }
};

Figure format_figure(float value);
