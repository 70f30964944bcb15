// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "design/constants.hpp"

namespace design {

// An electrical steel: its specific loss at 1.0 and 1.5 T at 50 Hz (W/kg,
// the grade's guaranteed maxima for the non-oriented grades), the eddy
// current share `e` of the loss at 50 Hz, its density and the flux density
// designed for by default.
struct Steel {
    const char* key;  // "M400-50A"
    double P10;
    double P15;
    double e;
    double density;    // g/cm3
    double B_default;  // T
};

// M400-50A (the default), M6, M800-50A.
std::span<const Steel> steels();

// Where steels() has the steel of that key ("M6").
std::optional<std::size_t> find_steel(std::string_view key);

// The power law through the two loss points: p50 = P10 * B^n.
double loss_exponent(const Steel& steel);

// The bracket that scales the 50 Hz loss to `f` Hz: hysteresis goes as f,
// eddy currents as f^2.
double frequency_bracket(const Steel& steel, double f);

// Specific loss of the assembled stack at peak flux density `B` and `f` Hz,
// W/kg, with the building factor of punching and butt joints.
double specific_loss(const Steel& steel, double B, double f);

// The flux densities the loss figures are meant for; outside them the
// design is still computed, with a warning.
inline constexpr double B_lowest = 0.8;
inline constexpr double B_highest = 1.6;
inline bool outside_loss_figures(double B) { return below(B, B_lowest) || above(B, B_highest); }

}  // namespace design
