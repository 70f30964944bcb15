// SPDX-License-Identifier: MIT
// What the design section says in words: why a value is refused (the
// table's messages), what the design still needs, which winding the method
// rejects and why, and the design's warnings.
#include "design/constants.hpp"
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
        return "No hay diseño: ninguna lámina de la lista, de " + std::string(laminations().front().name)
               + " a " + laminations().back().name
               + " con apilado cuadrado, aloja este bobinado. Elija una con más apilado, o un núcleo a "
                 "medida.";
    case Rejection_reason::invalid_input:
        break;
    }
    return "";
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

const char* const flux_density_warning =
    "Fuera de 0,8 a 1,6 T, donde valen las pérdidas del acero; el diseño se calcula igual.";
static_assert(B_lowest == 0.8 && B_highest == 1.6, "the warning names the range");

}  // namespace design_section
