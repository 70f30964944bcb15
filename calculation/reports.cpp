// SPDX-License-Identifier: MIT
#include "calculation/reports.hpp"

#include "calculation/core_figures.hpp"
#include "calculation/figure.hpp"

namespace {

void write_line(Output& out, std::string_view before, float figure, std::string_view after)
{
    out.write(before);
    out.write(format_figure(figure).view());
    out.write(after);
}

}  // namespace

void write_power_report(Output& out, float power)
{
    write_line(out, "\nLa potencia del Nucleo es:\t", power, "watts\n\n\n");
}

void write_full_report(Output& out, float area, float power, float input_voltage, float output_voltage)
{
    const float input_turns = winding_turns(input_voltage, area);
    const float output_turns = winding_turns(output_voltage, area);
    const float primary_current = winding_current(power, input_voltage);
    const float secondary_current = winding_current(power, output_voltage);

    write_line(out, "\n\n\n\nLa potencia del Nucleo es:\t", power, "watts\n");
    write_line(out, "\nEl numero de vueltas para el voltage de entrada es :", input_turns, "vueltas\n");
    write_line(out, "\nEl numero de vueltas para el voltage de salida es  :", output_turns, "vueltas\n\n\n");
    write_line(out, "\nLa corriente del primario es:", primary_current, "amp\n");
    write_line(out, "\nLa corriente del secundario es:", secondary_current, "amp\n\n\n");
}
