// SPDX-License-Identifier: MIT
#include "design/sheet.hpp"

#include "design/constants.hpp"

namespace design {

Wire_order wire_order(const Wire_choice& wire, double l)
{
    const double tenths = cut_tenths_per_m * l;
    const double strand_length = ceil_eps(tenths) / 10.0;
    const double mass = copper_mass(wire, strand_length);
    return {strand_length, wire.n * strand_length, ceil_eps(mass), tenths, mass};
}

Tap_position tap_position(std::int64_t t, int tpl)
{
    const std::int64_t layer = (t + tpl - 1) / tpl;
    return {layer, t - (layer - 1) * tpl};
}

}  // namespace design
