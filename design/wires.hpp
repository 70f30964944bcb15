// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace design {

// Round enamelled copper wire, grade 1: the nominal conductor diameter `d`
// and the maximum overall diameter `D` (enamel included), which every fit
// uses, being the worst case.
struct Enamelled_wire {
    double d;  // mm
    double D;  // mm
};

// The 99 sizes from 0.018 to 5.000 mm (the R20 steps with the R40
// intermediates), thinnest first.
std::span<const Enamelled_wire> wire_table();

// The wire of one winding: `n` strands of one size, side by side in hand
// as one conductor.
struct Wire_choice {
    int n;            // strands
    std::size_t row;  // in wire_table()
    double d;         // mm, nominal
    double D;         // mm, overall
    double d_need;    // mm, the copper each strand needs
    double J_actual;  // A/mm2 in the wire chosen (at most the density asked)
};

// The wire for `I` amperes at `J` A/mm2: one strand up to D_MAX, else the
// fewest strands of at most D_MAX each, and the thinnest size not below
// the need. None for more than MAX_STRANDS strands.
std::optional<Wire_choice> select_wire(double I, double J);

// The copper cross-section of one strand of `wire`, mm2.
double strand_area(const Wire_choice& wire);

// The bare copper of `length` m of each strand of `wire`, g (the enamel
// adds 1 to 3 %).
double copper_mass(const Wire_choice& wire, double length);

// The American Wire Gauge: gauge n is 0.127 mm * 92^((36 - n) / 39).
double awg_diameter(int gauge);

// The thinnest gauge not thinner than `d` mm (the highest gauge number
// whose diameter is at least `d`), for d from 0.001 to 11.68 mm (gauge
// 0000, written -3).
int awg_not_thinner(double d);

}  // namespace design
