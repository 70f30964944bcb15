// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

namespace design {

// The design method's numeric conventions and constants, by the names the
// method gives them. Lengths in mm (wire lengths in m), areas in mm2,
// voltages and currents RMS, flux density peak in T, mass in g,
// temperatures in degrees C.

// Every threshold is taken with this tolerance, so that a figure that
// lands on a boundary up to rounding gives the same integer everywhere.
inline constexpr double EPS = 1e-9;

inline double ceil_eps(double x) { return std::ceil(x - EPS); }
inline double floor_eps(double x) { return std::floor(x + EPS); }

// x > limit, x <= limit, x < limit, x >= limit, each with the tolerance.
inline bool above(double x, double limit) { return x > limit + EPS; }
inline bool at_most(double x, double limit) { return x <= limit + EPS; }
inline bool below(double x, double limit) { return x < limit - EPS; }
inline bool at_least(double x, double limit) { return x >= limit - EPS; }

// sqrt(2) * pi, the exact form of "4.44": rounded, it moves N1 by a turn
// near a whole number of turns.
inline constexpr double K = std::numbers::sqrt2 * std::numbers::pi;

// Copper (the international annealed copper standard).
inline constexpr double rho20 = 1.0 / 58.0;     // ohm mm2 / m at 20 degrees C
inline constexpr double alpha20 = 0.00393;      // 1 / K
inline constexpr double copper_density = 8.89;  // g / cm3

// Resistivity at `T` degrees C.
inline double rho(double T) { return rho20 * (1.0 + alpha20 * (T - 20.0)); }

inline constexpr double kp = 1.05;             // turn pitch over the overall diameter, along the traverse
inline constexpr double kb_build = 1.10;       // bulge of every radial thickness on a rectangular bobbin
inline constexpr double g_in = 0.25;           // bobbin bore over tongue and stack, per side
inline constexpr double g_out = 0.50;          // outer wrap to outer leg
inline constexpr double end_clearance = 0.50;  // bobbin length = window height - 0.50
inline constexpr double D_MAX = 1.600;         // thickest single strand; above it, strands in parallel
inline constexpr int MAX_STRANDS = 12;
inline constexpr double U_IL = 50.0;   // V between adjacent layers above which film goes between them
inline constexpr double t_ps = 0.15;   // primary to first secondary: 3 x 0.05 mm polyester
inline constexpr double t_ss = 0.05;   // between two secondaries
inline constexpr double t_out = 0.10;  // outer wrap over the last winding
inline constexpr double lead_allowance = 0.15;  // m per lead end

// McLyman's current density for laminations at 50 K rise, J = Kj * Ap^x,
// with Kj = 534 A/cm2 = 5.34 A/mm2 (Ap in cm4).
inline constexpr double KJ = 5.34;
inline constexpr double KJ_exponent = -0.12;

// A rectified secondary's AC rating from the DC wanted at the capacitor
// (ATC-Frost Magnetics' capacitor-input rules, M15): a bridge winding's
// voltage 0.8 (V_dc + 2 V_D) and current 1.8 I_dc; a centre-tapped full
// wave winding's 1.7 (V_dc + V_D) end to end and 1.2 I_dc in each half.
inline constexpr double V_D = 1.0;  // V per conducting silicon diode, the rules' "+ 2" and "+ 1"
inline constexpr double bridge_V = 0.8;
inline constexpr double bridge_I = 1.8;
inline constexpr double full_wave_V = 1.7;
inline constexpr double full_wave_I = 1.2;
inline constexpr double high_mains = 1.10;  // the mains' tolerance above nominal (IEC 60038)

// Making it fit (M18): the current density scanned in steps of 1/20 A/mm2
// up to step 200, 10 A/mm2; the alternatives from one lamination before the
// centre row to three after it.
inline constexpr int J_steps_per_unit = 20;
inline constexpr int J_last_step = 200;
inline constexpr std::size_t alternatives_before = 1;
inline constexpr std::size_t alternatives_after = 3;

// The wire to cut (M19): 10 % over the need, rounded up to 0.1 m. In
// tenths of a metre the length with its allowance is 11 times the need in
// metres (1.10 / 0.1), written whole so that a length on a tenth rounds
// exactly.
inline constexpr double cut_tenths_per_m = 11.0;

}  // namespace design
