// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "design/cores.hpp"
#include "design/wires.hpp"

namespace design {

// The bobbin on the tongue: its tube wall `tw` and cheeks `tc`, the
// traverse `L` it leaves along the tongue, the radial room `R` from the
// tube to the outer leg, and the tube's outer perimeter `P0` (mm).
struct Bobbin {
    double tw;
    double tc;
    double L;
    double R;
    double P0;
};

// The moulded bobbin's wall and cheek for a tongue of `a` mm.
double bobbin_thickness(double a);

Bobbin bobbin(const Core_geometry& core, double tw, double tc);

// A winding to lay out: `N` turns of `wire`, `Vw` volts across it, and
// whether a centre tap is brought out as a loop.
struct Winding {
    std::int64_t N;
    Wire_choice wire;
    double Vw;
    bool ct;
};

// How a winding lies on the bobbin, and what its copper comes to.
struct Winding_layout {
    double tpl_exact;  // L / (kp n D): the turns a layer holds, before flooring
    int tpl;           // turns per layer
    std::int64_t layers;
    double U;            // V between the ends of two adjacent layers
    double t_il;         // film between layers, mm; 0 for none
    double b;            // build, mm
    double build;        // build bulged (kb_build b), mm: what the coil measures across its flat side
    double ins;          // insulation wound over it, mm
    double r_s;          // start radius from the tube, bulged, mm
    double build_after;  // from the tube to over its insulation, bulged, mm: the next one's r_s
    double r_m;          // mean radius, mm
    double MLT;          // mean turn, mm
    double l_w;          // wound length, m
    double l;            // wire per strand, with the leads, m
    double wire_to_buy;  // all strands, m
    double copper_mass;  // bare copper, g
    double R20;          // ohm at 20 degrees C, leads not counted
    double R_hot;        // ohm at the winding temperature
};

// Room for the primary and four secondaries.
inline constexpr std::size_t max_windings = 5;

struct Layout {
    // The first winding of which not one turn fits a layer, if any; the
    // rest is then not laid out.
    std::optional<std::size_t> no_turn_fits;
    Winding_layout windings[max_windings];
    double B_tot;   // total build, bulged, mm
    double margin;  // R - B_tot, mm: negative when it does not fit
    bool fits;
};

// Lays `windings` out from the tube outwards, in their order (the primary
// first, the last one under the outer wrap), with copper at `T_winding`
// degrees C.
Layout lay_out(const Bobbin& bobbin, std::span<const Winding> windings, double T_winding);

// The same into `layout`, in place, where a design lays its windings out
// pass after pass: only the windings laid out are written.
void lay_out(const Bobbin& bobbin, std::span<const Winding> windings, double T_winding, Layout& layout);

}  // namespace design
