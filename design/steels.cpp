// SPDX-License-Identifier: MIT
#include "design/steels.hpp"

#include <array>
#include <cmath>

#include "design/named_row.hpp"

namespace design {

namespace {

// M6's figures are for E-I stacks, half with and half across the grain.
constexpr std::array<Steel, 3> table{{
    {"M400-50A", 1.70, 4.00, 0.22, 7.70, 1.30},
    {"M6", 0.85, 2.30, 0.40, 7.65, 1.50},
    {"M800-50A", 3.60, 8.00, 0.20, 7.80, 1.10},
}};

constexpr double kb_fe = 1.15;  // building factor

}  // namespace

std::span<const Steel> steels() { return table; }

std::optional<std::size_t> find_steel(std::string_view key)
{
    return named_row(std::span<const Steel>(table), &Steel::key, key);
}

double loss_exponent(const Steel& steel) { return std::log(steel.P15 / steel.P10) / std::log(1.5); }

double frequency_bracket(const Steel& steel, double f)
{
    const double ratio = f / 50.0;
    return (1.0 - steel.e) * ratio + steel.e * ratio * ratio;
}

double specific_loss(const Steel& steel, double B, double f)
{
    const double p50 = steel.P10 * std::pow(B, loss_exponent(steel));
    return kb_fe * p50 * frequency_bracket(steel, f);
}

}  // namespace design
