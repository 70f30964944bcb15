// SPDX-License-Identifier: MIT
// The design section: the mains, one to four secondaries and the core in;
// every figure of the design library's design out, as the winding sheet
// shows them. Every check and every figure is the library's: a value it
// refuses is marked at its field with the reason, a design it rejects is
// said in a sentence that names the winding and why. A secondary whose
// voltage and current are both empty is no winding.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/constants.hpp"
#include "design/cores.hpp"
#include "design/steels.hpp"
#include "design/transformer.hpp"
#include "design/wires.hpp"
#include "design/written.hpp"
#include "web/form_fields.hpp"

using namespace design;

namespace {

std::string numbered(std::string_view name, std::size_t k)
{
    return std::string(name) + "_" + std::to_string(k);
}

Field mains_voltage{"mains_voltage"};
Field frequency{"frequency"};

struct Secondary_fields {
    explicit Secondary_fields(std::size_t k)
            : voltage(numbered("secondary_voltage", k)), current(numbered("secondary_current", k)),
              centre_tap(numbered("secondary_centre_tap", k))
    {
    }

    Field voltage;
    Field current;
    Field centre_tap;  // "1" when ticked, empty when not
};
static_assert(max_secondaries == 4);
std::array<Secondary_fields, max_secondaries> secondary_fields{Secondary_fields(1), Secondary_fields(2),
                                                               Secondary_fields(3), Secondary_fields(4)};

// The core: a lamination's name, "custom" or "auto"; the stack; a custom
// core's tongue and window.
Field lamination{"lamination"};
Field stack{"stack"};
Field tongue{"tongue"};
Field window_width{"window_width"};
Field window_height{"window_height"};
// Optional: empty gives the method's default.
Field steel{"steel"};
Field flux_density{"flux_density"};
Field current_density{"current_density"};
Field stacking_factor{"stacking_factor"};
Field winding_temperature{"winding_temperature"};

const std::array<Field*, 2 + 3 * max_secondaries + 10> fields{
    &mains_voltage,
    &frequency,
    &secondary_fields[0].voltage,
    &secondary_fields[0].current,
    &secondary_fields[0].centre_tap,
    &secondary_fields[1].voltage,
    &secondary_fields[1].current,
    &secondary_fields[1].centre_tap,
    &secondary_fields[2].voltage,
    &secondary_fields[2].current,
    &secondary_fields[2].centre_tap,
    &secondary_fields[3].voltage,
    &secondary_fields[3].current,
    &secondary_fields[3].centre_tap,
    &lamination,
    &stack,
    &tongue,
    &window_width,
    &window_height,
    &steel,
    &flux_density,
    &current_density,
    &stacking_factor,
    &winding_temperature,
};

// One winding's figures, named `prefix` + what + `suffix`:
// design_primary_turns, design_secondary_turns_2.
struct Winding_results {
    Winding_results(const std::string& prefix, const std::string& suffix)
            : turns(prefix + "turns" + suffix), wire(prefix + "wire" + suffix),
              overall_diameter(prefix + "overall_diameter" + suffix), awg(prefix + "awg" + suffix),
              turns_per_layer(prefix + "turns_per_layer" + suffix), layers(prefix + "layers" + suffix),
              interlayer_film(prefix + "interlayer_film" + suffix),
              insulation(prefix + "insulation" + suffix), wire_length(prefix + "wire_length" + suffix),
              copper_mass(prefix + "copper_mass" + suffix), resistance(prefix + "resistance" + suffix),
              current(prefix + "current" + suffix)
    {
    }

    std::array<Result*, 12> all()
    {
        return {&turns,           &wire,       &overall_diameter, &awg,         &turns_per_layer, &layers,
                &interlayer_film, &insulation, &wire_length,      &copper_mass, &resistance,      &current};
    }

    Result turns;
    Result wire;              // nominal diameter, mm, after the strand count: "2 × 1.500"
    Result overall_diameter;  // grade 1, mm
    Result awg;               // the gauge not thinner than the nominal diameter
    Result turns_per_layer;
    Result layers;
    Result interlayer_film;  // mm, or "no"
    Result insulation;       // wound over the winding, mm
    Result wire_length;      // to buy, m
    Result copper_mass;      // g
    Result resistance;       // ohm at 20 degrees C
    Result current;          // A
};

struct Secondary_results {
    explicit Secondary_results(std::size_t k)
            : winding("design_secondary_", numbered("", k)), tap(numbered("design_secondary_tap", k)),
              full_load_voltage(numbered("design_secondary_full_load_voltage", k)),
              no_load_voltage(numbered("design_secondary_no_load_voltage", k)),
              regulation(numbered("design_regulation", k))
    {
    }

    Winding_results winding;
    Result tap;  // the centre tap's turn, counted from the start
    Result full_load_voltage;
    Result no_load_voltage;
    Result regulation;  // percent
};

Winding_results primary_results{"design_primary_", ""};
std::array<Secondary_results, max_secondaries> secondary_results{Secondary_results(1), Secondary_results(2),
                                                                 Secondary_results(3), Secondary_results(4)};

// The core, the mains and the bobbin.
Result design_lamination{"design_lamination"};  // "EI-48 × 28.0", or "a medida"
Result design_tongue{"design_tongue"};
Result design_stack{"design_stack"};
Result design_window_width{"design_window_width"};
Result design_window_height{"design_window_height"};
Result design_steel{"design_steel", Result::Kind::sentence};  // a name: "M400-50A"
Result design_flux_density{"design_flux_density"};
Result design_actual_flux_density{"design_actual_flux_density"};
Result design_net_area{"design_net_area"};  // cm2
Result design_iron_mass{"design_iron_mass"};
Result design_current_density{"design_current_density"};
Result design_turns_per_volt{"design_turns_per_volt"};
Result design_mains_voltage{"design_mains_voltage"};
Result design_frequency{"design_frequency"};
Result design_bobbin_wall{"design_bobbin_wall"};  // its cheeks as thick
Result design_traverse{"design_traverse"};
Result design_room{"design_room"};
// The whole.
Result design_fits{"design_fits", Result::Kind::sentence};  // "sí" or "no"
Result design_margin{"design_margin"};
Result design_efficiency{"design_efficiency"};
Result design_copper_loss{"design_copper_loss"};
Result design_iron_loss{"design_iron_loss"};
Result design_input_power{"design_input_power"};
Result design_output_power{"design_output_power"};
Result design_temperature_rise{"design_temperature_rise"};
Result design_temperature_estimate{"design_temperature_estimate"};
Result design_copper_mass{"design_copper_mass"};
Result design_warnings{"design_warnings", Result::Kind::sentence};
// Why there is no design: what is missing or to be corrected, or the
// method's rejection.
Result design_missing{"design_missing", Result::Kind::sentence};
Result design_rejection{"design_rejection", Result::Kind::sentence};
// What an empty optional field stands for.
Result design_default_stack{"design_default_stack"};
Result design_default_flux_density{"design_default_flux_density"};
Result design_default_current_density{"design_default_current_density"};
Result design_default_stacking_factor{"design_default_stacking_factor"};
Result design_default_winding_temperature{"design_default_winding_temperature"};

const std::vector<Result*>& results()
{
    static const std::vector<Result*> all = [] {
        std::vector<Result*> list{
            &design_missing,
            &design_rejection,
            &design_lamination,
            &design_fits,
            &design_margin,
            &design_efficiency,
            &design_warnings,
            &design_tongue,
            &design_stack,
            &design_window_width,
            &design_window_height,
            &design_steel,
            &design_flux_density,
            &design_actual_flux_density,
            &design_net_area,
            &design_iron_mass,
            &design_current_density,
            &design_turns_per_volt,
            &design_mains_voltage,
            &design_frequency,
            &design_bobbin_wall,
            &design_traverse,
            &design_room,
            &design_copper_loss,
            &design_iron_loss,
            &design_input_power,
            &design_output_power,
            &design_temperature_rise,
            &design_temperature_estimate,
            &design_copper_mass,
            &design_default_stack,
            &design_default_flux_density,
            &design_default_current_density,
            &design_default_stacking_factor,
            &design_default_winding_temperature,
        };
        for (Result* result : primary_results.all())
            list.push_back(result);
        for (Secondary_results& secondary : secondary_results) {
            for (Result* result : secondary.winding.all())
                list.push_back(result);
            for (Result* result : {&secondary.tap, &secondary.full_load_voltage, &secondary.no_load_voltage,
                                   &secondary.regulation})
                list.push_back(result);
        }
        return list;
    }();
    return all;
}

// Why the library refuses a value, next to its field.
const char* fault_message(Design_input input, Input_fault fault)
{
    static_assert(max_B == 2.5 && max_dimension == 1000.0, "the messages name the limits");
    static_assert(T_winding_range.lowest == -40.0 && T_winding_range.highest == 220.0,
                  "the message names the range");
    switch (fault) {
    case Input_fault::not_finite:
        return "El número es demasiado grande.";
    case Input_fault::not_positive:
        return "Tiene que ser mayor que cero.";
    case Input_fault::negative:
        return "No puede ser negativo.";
    case Input_fault::not_50_or_60:
        return "Elija 50 o 60 Hz.";
    case Input_fault::above_one:
        return "Es la parte de hierro del apilado: 1 como mucho.";
    case Input_fault::too_large:
        return input == Design_input::B ? "Ningún acero llega a más de 2,5 T."
                                        : "Tiene que ser de 1000 mm como mucho.";
    case Input_fault::out_of_range:
        return "Tiene que estar entre -40 y 220 °C.";
    case Input_fault::not_1_to_4:
    case Input_fault::not_in_table:
        return "Elija una de la lista.";
    case Input_fault::no_room:
        return input == Design_input::window_width
                   ? "Tan estrecha que no deja lugar al carrete y sus holguras."
                   : "Tan corta que no deja lugar a las alas del carrete.";
    case Input_fault::not_whole:
    case Input_fault::missing:
    case Input_fault::needs_given_core:
    case Input_fault::needs_centre_tap:
        break;  // inputs the page does not yet have
    }
    return "";
}

// The page's field of an input (of the page's secondary `k`, 1 to 4); none
// for the inputs that the page leaves at their defaults.
Field* field_of(Design_input input, std::size_t k)
{
    switch (input) {
    case Design_input::V1:
        return &mains_voltage;
    case Design_input::f:
        return &frequency;
    case Design_input::secondary_V:
        return &secondary_fields[k - 1].voltage;
    case Design_input::secondary_I:
        return &secondary_fields[k - 1].current;
    case Design_input::lamination:
        return &lamination;
    case Design_input::S:
        return &stack;
    case Design_input::tongue:
        return &tongue;
    case Design_input::window_width:
        return &window_width;
    case Design_input::window_height:
        return &window_height;
    case Design_input::steel:
        return &steel;
    case Design_input::B:
        return &flux_density;
    case Design_input::J:
        return &current_density;
    case Design_input::stacking_factor:
        return &stacking_factor;
    case Design_input::T_winding:
        return &winding_temperature;
    case Design_input::secondary_count:
    case Design_input::secondary_load:
    case Design_input::secondary_centre_tap:
    case Design_input::T_ambient:
    case Design_input::bobbin_wall:
    case Design_input::bobbin_cheek:
    case Design_input::insulation_class:
    case Design_input::test_turns:
    case Design_input::test_voltage:
        break;
    }
    return nullptr;
}

// The inputs as the fields give them, with a valid stand-in for each value
// that is missing or refused, so that the library checks all the others.
struct Read_inputs {
    Design_inputs in;
    std::array<std::size_t, max_secondaries> page_secondary{};  // the page's K of the design's k-th secondary
    std::vector<std::string> missing;                           // what the design still needs, in words
    bool complete = true;                                       // no value missing or refused
    bool tongue_stood_in = false;
};

// A valid value in place of `input`'s.
void stand_in(Read_inputs& read, Design_input input, std::size_t k)
{
    Design_inputs& in = read.in;
    read.complete = false;
    switch (input) {
    case Design_input::V1:
        in.V1 = 1.0;
        break;
    case Design_input::f:
        in.f = 50.0;
        break;
    case Design_input::secondary_V:
        in.secondaries[k - 1].V = 1.0;
        break;
    case Design_input::secondary_I:
        in.secondaries[k - 1].I = 1.0;
        break;
    case Design_input::S:
        in.core.S = in.core.custom.S = 1.0;
        break;
    case Design_input::tongue:
        in.core.custom.a = 1.0;
        read.tongue_stood_in = true;
        break;
    case Design_input::window_width:
        in.core.custom.w = max_dimension;
        break;
    case Design_input::window_height:
        in.core.custom.h = max_dimension;
        break;
    case Design_input::B:
        in.B.reset();
        break;
    case Design_input::J:
        in.J.reset();
        break;
    case Design_input::stacking_factor:
        in.stacking_factor = default_stacking_factor;
        break;
    case Design_input::T_winding:
        in.T_winding = default_T_winding;
        break;
    default:
        break;
    }
}

// A number field's value, if it gives one; the inputs are then not
// complete if its text is no number.
std::optional<double> number(Read_inputs& read, Field& field)
{
    const std::optional<double> value = value_of(field, &Answer::double_value);
    if (field.invalid)
        read.complete = false;
    return value;
}

// `what` among the missing if the field is empty.
void require(Read_inputs& read, Field& field, const std::optional<double>& value, const char* what)
{
    if (!value && !field.invalid) {
        read.missing.emplace_back(what);
        read.complete = false;
    }
}

Read_inputs read_fields()
{
    Read_inputs read;
    Design_inputs& in = read.in;

    const std::optional<double> V1 = number(read, mains_voltage);
    require(read, mains_voltage, V1, "el voltaje de la red");
    in.V1 = V1.value_or(1.0);
    const std::optional<double> f = value_of(frequency, &Answer::double_value);
    if (!f)
        refuse(frequency, "Elija 50 o 60 Hz.");
    in.f = f.value_or(50.0);
    read.complete = read.complete && f.has_value();

    for (std::size_t k = 1; k <= max_secondaries; ++k) {
        Secondary_fields& given = secondary_fields[k - 1];
        const std::optional<double> V = number(read, given.voltage);
        const std::optional<double> I = number(read, given.current);
        const bool typed_V = V || given.voltage.invalid;
        const bool typed_I = I || given.current.invalid;
        if (!typed_V && !typed_I)
            continue;  // no winding
        if (!typed_V || !typed_I) {
            Field& empty = typed_V ? given.current : given.voltage;
            empty.message =
                typed_V ? "Falta la corriente de este secundario." : "Falta el voltaje de este secundario.";
            read.missing.push_back(std::string(typed_V ? "la corriente" : "el voltaje") + " del secundario "
                                   + std::to_string(k));
            read.complete = false;
        }
        read.page_secondary[in.secondary_count] = k;
        in.secondaries[in.secondary_count++] = {V.value_or(1.0), I.value_or(1.0),
                                                given.centre_tap.text == "1"};
    }
    if (in.secondary_count == 0) {
        read.missing.emplace_back("un secundario, con su voltaje y su corriente");
        read.complete = false;
        read.page_secondary[0] = 1;
        in.secondaries[in.secondary_count++] = {1.0, 1.0, false};
    }

    // Only the fields of the core chosen are read; the others keep their
    // text for when it is chosen again.
    const std::string_view core = lamination.text;
    const std::optional<std::size_t> row = find_lamination(core);
    if (core == "auto") {
        in.core.kind = Core_kind::automatic;
    } else if (core == "custom") {
        in.core.kind = Core_kind::custom;
        const std::optional<double> a = number(read, tongue);
        require(read, tongue, a, "el ancho de la lengüeta");
        const std::optional<double> w = number(read, window_width);
        require(read, window_width, w, "el ancho de la ventana");
        const std::optional<double> h = number(read, window_height);
        require(read, window_height, h, "el alto de la ventana");
        if (!a)
            stand_in(read, Design_input::tongue, 0);
        else
            in.core.custom.a = *a;
        in.core.custom.w = w.value_or(max_dimension);
        in.core.custom.h = h.value_or(max_dimension);
        // An empty stack is square: as high as the tongue is wide.
        in.core.custom.S = number(read, stack).value_or(in.core.custom.a);
        if (stack.invalid)
            in.core.custom.S = 1.0;
    } else if (row) {
        in.core.lamination = *row;
        in.core.S = number(read, stack).value_or(laminations()[*row].a);
        if (stack.invalid)
            in.core.S = 1.0;
    } else {
        refuse(lamination, fault_message(Design_input::lamination, Input_fault::not_in_table));
        read.complete = false;
        in.core.kind = Core_kind::automatic;
    }

    if (const std::optional<std::size_t> key = find_steel(steel.text)) {
        in.steel = *key;
    } else {
        refuse(steel, fault_message(Design_input::steel, Input_fault::not_in_table));
        read.complete = false;
    }
    in.B = number(read, flux_density);
    in.J = number(read, current_density);
    in.stacking_factor = number(read, stacking_factor).value_or(default_stacking_factor);
    in.T_winding = number(read, winding_temperature).value_or(default_T_winding);
    return read;
}

// Marks every value that the library refuses at its field, each replaced
// by a stand-in so that the next is found. A window too small for the
// bobbin is judged only on a tongue that was given: the bobbin's walls
// follow it.
void mark_refused(Read_inputs& read)
{
    while (const std::optional<Rejection> rejection = validate(read.in)) {
        if (rejection->reason != Rejection_reason::invalid_input)
            return;
        if (rejection->fault == Input_fault::no_room && read.tongue_stood_in)
            return;
        const std::size_t k = rejection->winding == 0 ? 0 : read.page_secondary[rejection->winding - 1];
        Field* field = field_of(rejection->input, k);
        if (!field || field->invalid)
            return;  // not one of the page's, or a stand-in's own
        refuse(*field, fault_message(rejection->input, rejection->fault));
        stand_in(read, rejection->input, k);
    }
}

// "a", "a y b", "a, b y c".
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " y " : ", ";
        text += items[i];
    }
    return text;
}

std::string winding_name(const Read_inputs& read, std::size_t winding)
{
    return winding == 0 ? "primario" : "secundario " + std::to_string(read.page_secondary[winding - 1]);
}

std::string rejection_sentence(const Read_inputs& read, const Rejection& rejection)
{
    static_assert(max_turns == 1'000'000'000 && MAX_STRANDS == 12 && D_MAX == 1.6,
                  "the sentences name the limits");
    const std::string winding = winding_name(read, rejection.winding);
    switch (rejection.reason) {
    case Rejection_reason::turns_out_of_range:
        return "No hay diseño: el " + winding + " tendría menos de una vuelta o más de mil millones.";
    case Rejection_reason::too_many_strands:
        return "No hay diseño: el " + winding
               + " necesitaría más de 12 alambres de 1,6 mm en paralelo. Bobínelo con pletina (solera) o "
                 "alambre"
                 " rectangular, o pida menos corriente.";
    case Rejection_reason::no_turn_fits_a_layer:
        return "No hay diseño: en el carrete no cabe ni una vuelta por capa del alambre del " + winding
               + ". Elija un núcleo con la ventana más alta.";
    case Rejection_reason::resistive_drop_too_large:
        return "No hay diseño: el " + winding
               + " pierde todo su voltaje en su propia resistencia. Pida menos corriente o elija un núcleo"
                 " mayor.";
    case Rejection_reason::no_convergence:
        return "No hay diseño: las vueltas de los secundarios no dejan de subir.";
    case Rejection_reason::no_lamination_fits:
        return "No hay diseño: ninguna lámina de la lista, de EI-30 a EI-150 con apilado cuadrado, aloja este"
               " bobinado. Elija una con más apilado, o un núcleo a medida.";
    case Rejection_reason::invalid_input:
        break;
    }
    return "";
}

std::string whole(std::int64_t count) { return std::to_string(count); }

// A figure of each of `n` strands: "0.450", or "2 × 1.500".
std::string per_strand(int n, const std::string& each)
{
    return n == 1 ? each : std::to_string(n) + "\u00a0×\u00a0" + each;
}

void show_winding(Winding_results& shown, const Winding_design& winding, double current)
{
    const Wire_choice& wire = winding.wire;
    const Winding_layout& layout = winding.layout;
    shown.turns.text = whole(winding.N);
    shown.wire.text = per_strand(wire.n, wire_text(wire.d));
    shown.overall_diameter.text = per_strand(wire.n, wire_text(wire.D));
    shown.awg.text = per_strand(wire.n, std::to_string(awg_not_thinner(wire.d)));
    shown.turns_per_layer.text = std::to_string(layout.tpl);
    shown.layers.text = whole(layout.layers);
    shown.interlayer_film.text = layout.t_il > 0.0 ? wire_text(layout.t_il) : "no";
    shown.insulation.text = fixed_text(layout.ins, 2);
    shown.wire_length.text = wire_length_text(layout.wire_to_buy);
    shown.copper_mass.text = copper_mass_text(layout.copper_mass);
    shown.resistance.text = resistance_text(layout.R20);
    shown.current.text = significant_text(current);
}

std::string warnings_sentence(const Warnings& warnings)
{
    std::string text;
    if (warnings.does_not_fit)
        text += "No cabe: el bobinado es más grueso que el lugar que deja la ventana.";
    if (warnings.hot) {
        if (!text.empty())
            text += ' ';
        text +=
            "Se calentaría más que la temperatura del cobre supuesta: las resistencias serían algo mayores"
            " y el voltaje a plena carga algo menor.";
    }
    return text;
}

void show_design(const Read_inputs& read, const Transformer_design& d)
{
    const Design_inputs& in = read.in;
    design_lamination.text = d.lamination ? std::string(laminations()[*d.lamination].name) + "\u00a0×\u00a0"
                                                + fixed_text(d.core.S, 1)
                                          : "a medida";
    design_tongue.text = fixed_text(d.core.a, 1);
    design_stack.text = fixed_text(d.core.S, 1);
    design_window_width.text = fixed_text(d.core.w, 1);
    design_window_height.text = fixed_text(d.core.h, 1);
    design_steel.text = steels()[d.steel].key;
    design_flux_density.text = fixed_text(d.B, 2);
    design_actual_flux_density.text = fixed_text(d.B_act, 2);
    design_net_area.text = fixed_text(d.figures.Ae / 100.0, 2);
    design_iron_mass.text = fixed_text(d.figures.m_fe, 0);
    design_current_density.text = fixed_text(d.J, 2);
    design_turns_per_volt.text = fixed_text(d.tpv, 2);
    design_mains_voltage.text = fixed_text(in.V1, 1);
    design_frequency.text = fixed_text(in.f, 0);
    design_bobbin_wall.text = fixed_text(d.bobbin.tw, 1);
    design_traverse.text = fixed_text(d.bobbin.L, 1);
    design_room.text = fixed_text(d.bobbin.R, 2);

    design_fits.text = d.fits ? "sí" : "no";
    design_margin.text = margin_text(d.margin);
    design_efficiency.text = percent_text(d.eta * 100.0);
    design_copper_loss.text = fixed_text(d.P_cu, 2);
    design_iron_loss.text = fixed_text(d.P_fe, 2);
    design_input_power.text = fixed_text(d.P_in, 2);
    design_output_power.text = fixed_text(d.P_out, 2);
    design_temperature_rise.text = fixed_text(d.temperature.dT, 1);
    design_temperature_estimate.text = fixed_text(d.temperature.T_estimate, 1);
    design_copper_mass.text = copper_mass_text(d.copper_mass);
    design_warnings.text = warnings_sentence(d.warnings);
    design_default_current_density.text = fixed_text(J_def(d.figures.Ap), 2);

    show_winding(primary_results, d.primary, d.I1);
    for (std::size_t k = 0; k < d.secondary_count; ++k) {
        const Secondary_design& secondary = d.secondaries[k];
        Secondary_results& shown = secondary_results[read.page_secondary[k] - 1];
        show_winding(shown.winding, secondary.winding, in.secondaries[k].I);
        shown.tap.text = in.secondaries[k].ct ? whole(secondary.tap) : "";
        shown.full_load_voltage.text = fixed_text(secondary.V_fl, 2);
        shown.no_load_voltage.text = fixed_text(secondary.V_nl, 2);
        shown.regulation.text = percent_text(secondary.regulation);
    }
}

void calculate()
{
    for (Field* field : fields) {
        field->message = "";
        field->invalid = false;
    }
    for (Result* result : results())
        result->text.clear();
    design_default_stacking_factor.text = fixed_text(default_stacking_factor, 2);
    design_default_winding_temperature.text = fixed_text(default_T_winding, 0);

    Read_inputs read = read_fields();
    mark_refused(read);
    const Design_inputs& in = read.in;
    if (!steel.invalid)
        design_default_flux_density.text = fixed_text(steels()[in.steel].B_default, 2);
    if (in.core.kind == Core_kind::lamination)
        design_default_stack.text = fixed_text(laminations()[in.core.lamination].a, 1);
    else if (in.core.kind == Core_kind::custom && !read.tongue_stood_in && !tongue.invalid)
        design_default_stack.text = fixed_text(in.core.custom.a, 1);
    static_assert(B_lowest == 0.8 && B_highest == 1.6, "the warning names the range");
    if (in.B && !flux_density.invalid && outside_loss_figures(*in.B))
        flux_density.message =
            "Fuera de 0,8 a 1,6 T, donde valen las pérdidas del acero; el diseño se calcula igual.";

    if (!read.complete) {
        std::string& text = design_missing.text;
        if (!read.missing.empty())
            text = (read.missing.size() == 1 ? "Para el diseño falta " : "Para el diseño faltan ")
                   + listed(read.missing) + ".";
        const bool refused =
            std::any_of(fields.begin(), fields.end(), [](const Field* f) { return f->invalid; });
        if (refused)
            text += text.empty() ? "Para el diseño, corrija los campos marcados."
                                 : " Corrija también los campos marcados.";
        return;
    }
    const Design_result result = design_transformer(in);
    if (result.rejection) {
        design_rejection.text = rejection_sentence(read, *result.rejection);
        return;
    }
    show_design(read, result.design);
}

}  // namespace

Form_part form_part() { return {fields, results(), calculate}; }
