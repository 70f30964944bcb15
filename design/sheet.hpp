// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "design/wires.hpp"

namespace design {

// The winding sheet's figures (M19) that are not the layout's own.

// The wire to cut and to buy for a winding: each strand cut 10 % longer
// than its need (the wound length and the leads), rounded up to 0.1 m;
// all strands together, and their bare copper rounded up to whole grams.
struct Wire_order {
    double strand_length;  // m, in tenths
    double buy_length;     // m: strands times strand_length
    double buy_mass;       // g, whole
    // Before rounding up: the strand's length with its allowance in tenths
    // of a metre, and the mass of buy_length.
    double tenths_exact;
    double buy_mass_exact;
};

// For `wire` whose strands each need `l` m.
Wire_order wire_order(const Wire_choice& wire, double l);

// Where the centre tap after turn `t` of a winding of `tpl` turns a layer
// falls: its layer, 1-based, and the turn of that layer after which it is
// taken, 1 to tpl.
struct Tap_position {
    std::int64_t layer;
    std::int64_t turn;
};

Tap_position tap_position(std::int64_t t, int tpl);

}  // namespace design
