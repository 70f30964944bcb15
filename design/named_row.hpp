// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace design {

// Where `table` has the row whose `name` is `wanted`, by exact spelling.
template <typename Row>
std::optional<std::size_t> named_row(std::span<const Row> table, const char* Row::*name,
                                     std::string_view wanted)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Row& row) { return row.*name == wanted; });
    if (found == table.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - table.begin());
}

}  // namespace design
