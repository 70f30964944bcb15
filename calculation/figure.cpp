#include "calculation/figure.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

Figure format_figure(float value)
{
    Figure figure{};
    char* out = figure.text;
    if (std::isfinite(value)) {
        // General form with 6 significant digits is exactly "%g", and
        // needs no locale.
        out = std::to_chars(out, std::end(figure.text), double(value),
                            std::chars_format::general, 6).ptr;
    } else {
        if (std::signbit(value))
            *out++ = '-';
        const std::string_view word = std::isinf(value) ? "Infinity" : "NaN";
        std::memcpy(out, word.data(), word.size());
        out += word.size();
    }
    figure.size = static_cast<std::size_t>(out - figure.text);
    return figure;
}
