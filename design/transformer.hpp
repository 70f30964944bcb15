// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "design/bobbin.hpp"
#include "design/constants.hpp"
#include "design/cores.hpp"
#include "design/insulation.hpp"
#include "design/loads.hpp"
#include "design/sheet.hpp"
#include "design/temperature.hpp"
#include "design/wires.hpp"

namespace design {

// A small mains transformer on E-I laminations, designed by the design
// method: one primary and one to four secondaries wound one over the
// other, copper sized for the load, the fit checked layer by layer, the
// secondary turns raised until every full-load voltage is reached; with
// the way to make it fit when it does not, and the neighbouring
// laminations for the same load.

inline constexpr std::size_t max_secondaries = max_windings - 1;

enum class Core_kind {
    lamination,  // a standard lamination with its stack
    custom,      // tongue, stack and window given
    automatic,   // the first lamination, square stacked, that fits the load
};

struct Core_input {
    Core_kind kind = Core_kind::lamination;
    std::size_t lamination = 0;  // laminations()'s row, for a lamination
    double S = 0.0;              // the lamination's stack, mm
    Core_geometry custom{};      // a custom core
};

inline constexpr double default_stacking_factor = 0.95;
inline constexpr double default_T_winding = 75.0;  // degrees C, for every resistance
inline constexpr double default_T_ambient = 25.0;  // degrees C, for the temperature estimate

struct Design_inputs {
    double V1 = 0.0;  // mains, V
    double f = 0.0;   // Hz: 50 or 60
    std::array<Secondary, max_secondaries> secondaries{};
    std::size_t secondary_count = 0;
    Core_input core;
    std::size_t steel = 0;    // steels()'s row: M400-50A by default
    std::optional<double> B;  // peak flux density, T; by default the steel's
    std::optional<double> J;  // current density, A/mm2; by default J_def of the core
    double stacking_factor = default_stacking_factor;
    double T_winding = default_T_winding;
    double T_ambient = default_T_ambient;
    std::optional<double> bobbin_wall;   // mm; by default the moulded bobbin's for the tongue
    std::optional<double> bobbin_cheek;  // mm; likewise
    // insulation_classes()'s row; by default none: the winding estimate is
    // then only compared with T_winding, and class A is assumed where a
    // limit is needed.
    std::optional<std::size_t> insulation_class;
    // A test coil of `test_turns` turns on the given core, read at
    // `test_voltage` volts RMS with a winding rated for V1 on the mains:
    // both or neither. Its flux density replaces B.
    std::optional<double> test_turns;
    std::optional<double> test_voltage;
};

// What inputs may be. Beyond the dimension and the flux density limits no
// E-I core or steel exists; with them every turn count, length and loss
// stays finite (see max_turns).
inline constexpr double max_dimension = 1000.0;  // mm
inline constexpr double max_B = 2.5;             // T, above any steel's saturation
struct Temperature_range {
    double lowest;
    double highest;
};
inline constexpr Temperature_range T_winding_range{-40.0, 220.0};  // up to the highest insulation class
inline constexpr Temperature_range T_ambient_range{-40.0, 85.0};

// A winding of more turns than this is not designed: no bobbin holds
// them (EI-150 holds about 3 million of the thinnest wire). Below it every
// count is exact in a double and every length finite; it is even, so that
// a centre-tapped winding raised to an even count stays within it.
inline constexpr std::int64_t max_turns = 1'000'000'000;

// The iteration of the secondary turns gives up after this many passes.
inline constexpr std::size_t max_passes = 100;

enum class Design_input {
    V1,
    f,
    secondary_count,
    secondary_V,
    secondary_I,
    secondary_load,
    secondary_centre_tap,
    lamination,
    S,  // the stack, of a lamination or a custom core
    tongue,
    window_width,
    window_height,
    steel,
    B,
    J,
    stacking_factor,
    T_winding,
    T_ambient,
    bobbin_wall,
    bobbin_cheek,
    insulation_class,
    test_turns,
    test_voltage,
};

enum class Input_fault {
    not_finite,    // not a number, or infinite
    not_positive,  // must be above 0
    negative,      // must be 0 or more
    not_50_or_60,
    above_one,         // a fraction of the stack
    too_large,         // above max_dimension or max_B
    out_of_range,      // a temperature outside its range
    not_1_to_4,        // the number of secondaries
    not_in_table,      // no such lamination, steel, load or insulation class
    no_room,           // the window leaves no room for the bobbin's walls and clearances
    not_whole,         // the test coil's turns: a whole number
    missing,           // the test coil's turns and voltage go together: this one is not given
    needs_given_core,  // a test coil describes one real core, not the automatic choice
    needs_centre_tap,  // a full_wave winding is centre-tapped: its tap cannot be refused
};

enum class Rejection_reason {
    invalid_input,             // `input` (of secondary `winding`) has `fault`
    turns_out_of_range,        // `winding` would have under one turn, or over max_turns
    too_many_strands,          // `winding` needs more than MAX_STRANDS strands of D_MAX
    no_turn_fits_a_layer,      // `winding`'s wire is wider than the traverse
    resistive_drop_too_large,  // secondary `winding` loses its voltage in its own resistance
    no_convergence,            // the secondary turns still rose after max_passes passes
    no_lamination_fits,        // automatic: not one lamination fits
};

struct Rejection {
    Rejection_reason reason;
    // 0 the primary, k the k-th secondary: for a winding's rejection, and
    // for an input of a secondary.
    std::size_t winding = 0;
    Design_input input{};  // invalid_input only
    Input_fault fault{};   // invalid_input only
};

struct Winding_design {
    std::int64_t N;  // turns
    Wire_choice wire;
    Winding_layout layout;
    Wire_order order{};
};

struct Secondary_design {
    Winding_design winding;
    double N_need;      // V / (e - I r) of the last pass: the turns needed, unrounded
    std::int64_t tap;   // the centre tap's turn, N / 2; 0 without one
    double V_fl;        // full-load voltage, V (at least the one asked)
    double V_nl;        // no-load voltage, V
    double regulation;  // (V_nl - V_fl) / V_fl, percent
    double P_cu;        // its copper loss, W
    bool minimal;       // a turn fewer (two with a centre tap) misses its voltage

    // The load, and the winding's AC rating designed for: the secondary's
    // V and I for an `ac` load, converted from the DC wanted for a
    // rectified one. V_fl, V_nl and the winding's current are the AC ones.
    Load load;
    double V_ac;
    double I_ac;
    std::optional<Dc_figures> dc;  // a rectified load's DC at the capacitor
    // The centre tap's layer, 1-based, and the turn of that layer after
    // which it is taken (1 to tpl, counted along the layer's own
    // direction: odd layers run from the start cheek, even layers back
    // to it); 0 without a tap.
    std::int64_t tap_layer;
    std::int64_t tap_layer_turn;
};

// A test coil's measurement (M16): the EMF per turn it read, and the flux
// density that EMF implies in the core, which the design uses for B.
struct Test_winding {
    double e_t;     // V per turn
    double B_test;  // T
};

// The insulation class in effect and its limit on the winding estimate.
struct Insulation {
    std::size_t insulation_class;  // insulation_classes()'s row
    bool assumed;                  // not given: class A taken
    double T_lim;                  // degrees C
};

// An integer decision and how far its figure is from changing it.
enum class Decision_kind {
    primary_turns,    // V1 * tpv rounded up
    secondary_turns,  // the turns needed rounded up (to even with a centre tap)
    strands,          // the strand diameter against D_MAX
    wire,             // the copper needed between two sizes of the table
    turns_per_layer,  // the traverse over the turn pitch, rounded down
    interlayer_film,  // the voltage between layers against U_IL
    fit,              // the total build against the room
    // Counted only by the second list (Design_result::nearest_all):
    strand_length,  // the cut length in tenths of a metre, rounded up
    buy_mass,       // the mass to buy in grams, rounded up
    class_limit,    // the winding estimate against the insulation class's limit
    test_flux,      // the test coil's flux density against B_lowest..B_highest
};

// The design a decision belongs to: this one, or another that the design
// ran to make it fit or to compare with it.
enum class Design_run {
    this_design,
    lamination,       // the same load on laminations()[run_index], square stacked (M11, M18)
    current_density,  // this core at J step run_index, J = run_index / 20 A/mm2 (M18.1)
};

struct Decision {
    Decision_kind kind;
    std::size_t winding;  // 0 the primary, k the k-th secondary; 0 for the fit and the limits
    double value;         // the figure decided on
    double boundary;      // the nearest figure at which the decision changes
    double distance;      // |value - boundary| / |value|
    Design_run run = Design_run::this_design;
    std::size_t run_index = 0;
};

struct Warnings {
    bool B_outside;  // the design flux density is outside B_lowest..B_highest (without a test coil)
    bool hot;        // the winding estimate is above T_winding (without an insulation class)
    bool does_not_fit;
    bool test_B_outside;     // the test coil's flux density is outside B_lowest..B_highest
    bool B_replaced;         // a B given is replaced by the test coil's
    bool above_class_limit;  // the winding estimate is above the class's T_lim (a class given)
};

struct Transformer_design {
    // The core, and the lamination when it is one (the one chosen, for
    // the automatic core).
    std::optional<std::size_t> lamination;
    Core_geometry core;
    std::size_t steel;
    double B;  // design flux density, T: the one given, the steel's, or the test coil's
    std::optional<Test_winding> test;
    double SF;  // stacking factor
    Core_figures figures;
    double J;  // current density, A/mm2
    Bobbin bobbin;

    double tpv;       // turns per volt
    double N1_exact;  // V1 * tpv
    std::int64_t N1;
    double B_act;  // the flux density of N1 turns, T
    double p;      // iron's specific loss at B_act, W/kg
    double P_fe;   // iron loss, W
    double I_fe;   // iron-loss current, A

    std::size_t iterations;  // passes of the secondary turns
    // The secondary turns at the start of each pass: the ideal ratio
    // first, the turns designed last.
    std::array<std::array<std::int64_t, max_secondaries>, max_passes> N2_history;

    Winding_design primary;
    double primary_P_cu;  // I1L^2 R1, W
    std::array<Secondary_design, max_secondaries> secondaries;
    std::size_t secondary_count;

    double B_tot;   // total build, mm
    double margin;  // room left, mm: negative when it does not fit
    bool fits;

    double e;            // volts per turn induced under load
    double I1L;          // load component of the primary current, A
    double I1;           // primary current, A
    double P_in;         // input, W: the primary's VA at unity power factor
    double rated;        // the secondaries' V I, W
    double P_out;        // delivered at the full-load voltages, W
    double P_cu;         // copper loss, W
    double eta;          // efficiency, P_out / P_in
    double copper_mass;  // all windings, g

    Temperature temperature;
    Insulation insulation;
    Warnings warnings;
    std::array<Decision, 3> nearest;  // the integer decisions nearest their boundaries, nearest first
};

// Ways to make a design on a given core fit when it does not (M18.1).
struct Fit_lamination {
    std::size_t lamination;  // laminations()'s row: the first that fits the same load
    double S;                // its stack, its tongue
    double margin;           // mm
};

struct Fit_current_density {
    int k;              // the step: J = k / 20 A/mm2
    double J;           // A/mm2
    double margin;      // mm
    double dT;          // temperature rise, K
    double T_estimate;  // winding, degrees C
    bool above_limit;   // T_estimate above the limit of the class in effect (A when none is given)
};

struct Making_it_fit {
    std::optional<Fit_lamination> lamination;            // (a), none if no lamination fits
    std::optional<Fit_current_density> current_density;  // (b), none if no step up to 10 A/mm2 fits
};

// The same load on a lamination near the design's, square stacked (M18.2).
struct Alternative {
    std::size_t lamination;              // laminations()'s row
    double S;                            // stack, mm: the tongue
    std::optional<Rejection> rejection;  // the figures below only without one
    bool fits;
    double margin;  // mm
    double eta;     // efficiency, P_out / P_in
    double dT;      // temperature rise, K
    double mass;    // iron and copper, g
};

inline constexpr std::size_t max_alternatives = alternatives_before + 1 + alternatives_after;

struct Design_result {
    std::optional<Rejection> rejection;
    Transformer_design design;  // when there is no rejection
    // When a given core does not fit or is rejected (not for a fault in the
    // inputs): the lamination, and the current density, that would fit.
    std::optional<Making_it_fit> fit{};
    // From the lamination before the design's (the one chosen, or the
    // nearest below a custom tongue) to three after it; none for a fault in
    // the inputs or when the automatic core finds none.
    std::array<Alternative, max_alternatives> alternatives{};
    std::size_t alternative_count = 0;
    // The decisions nearest their boundaries (at most three, nearest
    // first) counting besides the design's own (its `nearest`) its cut
    // lengths and masses to buy, its class limit and its test coil's flux
    // density, and the fit of every other design run (the automatic
    // choice's, M18's).
    std::array<Decision, 3> nearest_all{};
    std::size_t nearest_all_count = 0;
};

// The first input that is not valid, if any.
std::optional<Rejection> validate(const Design_inputs& inputs);

// The insulation class in effect: the one given, or class A assumed.
Insulation insulation(const Design_inputs& inputs);

Design_result design_transformer(const Design_inputs& inputs);

}  // namespace design
