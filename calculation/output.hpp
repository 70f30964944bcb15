// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Where the reports go. The dialogue hands in its console; tests and
// benchmarks hand in memory. Calculation never sees a file descriptor.
class Output {
public:
    virtual void write(std::string_view text) = 0;

protected:
    ~Output() = default;
};
