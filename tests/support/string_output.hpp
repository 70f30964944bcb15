// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "calculation/output.hpp"

// Collects everything written, for comparison with the expected text.
class String_output final : public Output {
public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};
