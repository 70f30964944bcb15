// SPDX-License-Identifier: MIT
// What the design section says in words: why a value is refused (the
// table's messages), what the design still needs, which winding the method
// rejects and why, and the design's warnings.
#include "design/constants.hpp"
#include "design/written.hpp"
#include "web/design_section.hpp"

namespace design_section {

namespace {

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

}  // namespace

const char* fault_message(Design_input input, Input_fault fault)
{
    static_assert(max_B == 2.5 && max_dimension == 1000.0, "the messages name the limits");
    static_assert(T_winding_range.lowest == -40.0 && T_winding_range.highest == 220.0
                      && T_ambient_range.lowest == -40.0 && T_ambient_range.highest == 85.0,
                  "the messages name the ranges");
#define DESIGN_INPUT_MESSAGE(input_, fault_, text)                                                           \
    if (input == Design_input::input_ && fault == Input_fault::fault_)                                       \
        return text;
#include "web/design_table.def"
#define DESIGN_FAULT_MESSAGE(fault_, text)                                                                   \
    if (fault == Input_fault::fault_)                                                                        \
        return text;
#include "web/design_table.def"
    return "";
}

std::string missing_sentence(const std::vector<std::string>& missing, bool refused)
{
    std::string text;
    if (!missing.empty())
        text = (missing.size() == 1 ? "Para el diseño falta " : "Para el diseño faltan ") + listed(missing)
               + ".";
    if (refused)
        text += text.empty() ? "Para el diseño, corrija los campos marcados."
                             : " Corrija también los campos marcados.";
    return text;
}

std::string reason_text(const Read_inputs& read, const Rejection& rejection)
{
    static_assert(max_turns == 1'000'000'000 && MAX_STRANDS == 12 && D_MAX == 1.6,
                  "the clauses name the limits");
    const std::string winding = winding_name(read, rejection.winding);
    switch (rejection.reason) {
    case Rejection_reason::turns_out_of_range:
        return "el " + winding + " tendría menos de una vuelta o más de mil millones";
    case Rejection_reason::too_many_strands:
        return "el " + winding + " necesitaría más de 12 alambres de 1,6 mm en paralelo";
    case Rejection_reason::no_turn_fits_a_layer:
        return "en el carrete no cabe ni una vuelta por capa del alambre del " + winding;
    case Rejection_reason::resistive_drop_too_large:
        return "el " + winding + " pierde todo su voltaje en su propia resistencia";
    case Rejection_reason::no_convergence:
        return "las vueltas de los secundarios no dejan de subir";
    case Rejection_reason::no_lamination_fits:
        return "ninguna lámina de la lista, de " + std::string(laminations().front().name) + " a "
               + laminations().back().name + " con apilado cuadrado, aloja este bobinado";
    case Rejection_reason::invalid_input:
        break;
    }
    return "";
}

std::string rejection_sentence(const Read_inputs& read, const Rejection& rejection)
{
    const std::string reason = reason_text(read, rejection);
    if (reason.empty())
        return "";
    std::string text = "No hay diseño: " + reason + ".";
    switch (rejection.reason) {
    case Rejection_reason::too_many_strands:
        return text + " Bobínelo con pletina (solera) o alambre rectangular, o pida menos corriente.";
    case Rejection_reason::no_turn_fits_a_layer:
        return text + " Elija un núcleo con la ventana más alta.";
    case Rejection_reason::resistive_drop_too_large:
        return text + " Pida menos corriente o elija un núcleo mayor.";
    case Rejection_reason::no_lamination_fits:
        return text + " Elija una con más apilado, o un núcleo a medida.";
    default:
        return text;
    }
}

std::string class_text(const Insulation& insulation)
{
    const std::string key = insulation_classes()[insulation.insulation_class].key;
    return insulation.assumed ? key + " (supuesta)" : key;
}

std::string fit_advice(const Read_inputs& read, const Making_it_fit& fit)
{
    static_assert(J_last_step == 200 && J_steps_per_unit == 20,
                  "the sentences name the scan's end, 10 A/mm²");
    const std::string highest = " subiendo la densidad de corriente hasta 10 A/mm²";
    if (!fit.lamination && !fit.current_density)
        return "Esta carga no cabe en ninguna lámina de la lista, de "
               + std::string(laminations().front().name) + " a " + laminations().back().name
               + " con apilado cuadrado, ni en este núcleo" + highest
               + ": repártala entre varios transformadores, o use un núcleo a medida mayor.";
    std::string text;
    const auto& a = fit.lamination;
    if (a)
        text = "Para que quepa, elija la " + std::string(laminations()[a->lamination].name)
               + " con apilado de " + fixed_text(a->S, 1) + " mm (margen de " + margin_text(a->margin)
               + " mm)";
    else
        text = "Ninguna lámina de la lista cabe con apilado cuadrado";
    const auto& b = fit.current_density;
    if (!b)
        return text + "; en este núcleo no cabe ni" + highest + ".";
    text += a ? ", o, en este núcleo, suba" : "; para que quepa en este núcleo, suba";
    text += " la densidad de corriente a " + fixed_text(b->J, 2) + " A/mm² (margen de "
            + margin_text(b->margin) + " mm): el bobinado llegaría a unos " + fixed_text(b->T_estimate, 0)
            + " °C";
    if (b->above_limit) {
        // The class given, or the one taken for none.
        const Insulation in_effect = insulation(read.in);
        text += ", más de los " + fixed_text(in_effect.T_lim, 0) + " °C que admite la clase "
                + class_text(in_effect);
    }
    return text + ".";
}

std::string warnings_sentence(const Transformer_design& d)
{
    static_assert(B_lowest == 0.8 && B_highest == 1.6, "the warning names the range");
    const Warnings& warnings = d.warnings;
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        if (!text.empty())
            text += ' ';
        text += sentence;
    };
    if (warnings.does_not_fit)
        add("No cabe: el bobinado es más grueso que el lugar que deja la ventana.");
    if (warnings.test_B_outside)
        add("La inducción que mide la bobina de prueba está fuera de 0,8 a 1,6 T: cuente otra vez sus "
            "vueltas,"
            " compruebe que el devanado conectado a la red es para el voltaje de la red, y mida de nuevo el"
            " núcleo.");
    if (warnings.B_replaced)
        add("La inducción que escribió no se usa: vale la que mide la bobina de prueba.");
    if (warnings.hot)
        add("Se calentaría más que la temperatura del cobre supuesta: las resistencias serían algo mayores y "
            "el"
            " voltaje a plena carga algo menor.");
    if (warnings.above_class_limit)
        add("La temperatura estimada del bobinado pasa de los " + fixed_text(d.insulation.T_lim, 0)
            + " °C que admite la clase " + class_text(d.insulation) + ".");
    return text;
}

const char* const flux_density_warning =
    "Fuera de 0,8 a 1,6 T, donde valen las pérdidas del acero; el diseño se calcula igual.";

}  // namespace design_section
