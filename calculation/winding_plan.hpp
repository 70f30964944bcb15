// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>

#include "calculation/figure.hpp"

// What the console's figures lead to at the bench: the turns for other
// mains and steels, the turns to wind, the wire for each winding and how
// full the core's window gets. As the console's figures, each is evaluated
// in double precision and stored as a float.

// Turns of a winding for `voltage` volts on a core of `area` cm2, on mains
// of `frequency` Hz at a peak flux density of `flux_density` T. The turns
// go as 1 / (f * B) (N = 10^4 V / (4.44 f B A)), so the console's constant
// is scaled: ((V * 37.54) * scale) / A with scale = (50 / f) * (1.2 / B).
// At 50 Hz and 1.2 T the scale is exactly 1: winding_turns's figure.
float winding_turns_at(float voltage, float area, double frequency, double flux_density);

// The whole turns to wind: `turns` rounded up.
float turns_to_wind(float turns);

// `turns` raised by `regulation` percent, for the voltage that a winding
// loses under load.
float regulated_turns(float turns, double regulation);

// The bare copper that carries `current` amperes at `current_density`
// A/mm2.
struct Bare_copper {
    float cross_section;  // mm2: I / J
    float diameter;       // mm: 2 * sqrt(cross_section / pi)
};
Bare_copper bare_copper(float current, double current_density);

// A standard round copper wire.
struct Wire {
    float diameter;       // mm, the nominal bare conductor
    float cross_section;  // mm2, pi * diameter^2 / 4
};

// The nominal conductor diameters of enamelled round copper wire in
// IEC 60317-0-1 from 0.100 to 3.150 mm, thinnest first.
std::span<const Wire> metric_wires();

// The American Wire Gauge from 40 to 0, thinnest first.
std::span<const Wire> awg_wires();

// The gauge number of awg_wires()[index].
int awg_gauge(std::size_t index);

enum class Wire_fit {
    none,      // no finite diameter: no wire
    single,    // one wire of the table (the thinnest for anything thinner)
    parallel,  // thicker than the table's thickest: two or more in parallel
};

struct Wire_choice {
    Wire_fit fit;
    std::size_t index;    // single: the wire's place in its table
    float each_of_two;    // parallel: the bare diameter of each of two wires, mm
    float each_of_three;  // parallel: the same for three wires
};

// The thinnest wire of `wires` (thinnest first) not thinner than
// `diameter` mm.
Wire_choice choose_wire(std::span<const Wire> wires, float diameter);

// The copper of one winding: its turns to wind times the copper of one
// turn (one wire's cross-section, times the wires in parallel).
struct Winding_copper {
    float turns;
    float cross_section;  // mm2
};

// Above this share of the window the windings do not fit beside their
// insulation and the bobbin.
inline constexpr float window_fill_limit = 40.0f;  // percent

struct Window_fill {
    float percent;  // copper over the window's area
    bool too_full;  // above window_fill_limit
};

// How much of a core's window, `width` by `height` mm, the copper of both
// windings takes.
Window_fill window_fill(Winding_copper primary, Winding_copper secondary, float width, float height);

// The written forms of these figures, as they are written at the bench,
// always with a decimal point and exactly rounded (to even on a tie).
// Infinities and NaNs, and the few figures beyond what the form can hold,
// are written as format_figure writes them.

// Fixed with three decimals, as wire diameters are listed: 0.106, 1.180.
Figure format_three_decimals(float value);

// Three significant digits, as cross-sections are given: 1.02, 0.0314,
// 12.0, 1230; from 10^-4 to below 10^6, where format_figure has its fixed
// form too.
Figure format_three_significant(float value);

// A whole number, as turns to wind are counted: 91.
Figure format_whole_number(float value);
