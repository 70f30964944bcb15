// SPDX-License-Identifier: MIT
#pragma once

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
