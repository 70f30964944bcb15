// SPDX-License-Identifier: MIT
#include "calculation/reports.hpp"

#include "calculation/core_figures.hpp"
#include "calculation/report_texts.hpp"

namespace {

void write_line(Output& out, const report_texts::Line& line, float figure)
{
    out.write(line.before);
    out.write_figure(figure);
    out.write(line.after);
}

}  // namespace

void write_power_report(Output& out, float power) { write_line(out, report_texts::power_only, power); }

void write_full_report(Output& out, float area, float power, float input_voltage, float output_voltage)
{
    const float input_turns = winding_turns(input_voltage, area);
    const float output_turns = winding_turns(output_voltage, area);
    const float primary_current = winding_current(power, input_voltage);
    const float secondary_current = winding_current(power, output_voltage);

    write_line(out, report_texts::power, power);
    write_line(out, report_texts::input_turns, input_turns);
    write_line(out, report_texts::output_turns, output_turns);
    write_line(out, report_texts::primary_current, primary_current);
    write_line(out, report_texts::secondary_current, secondary_current);
}
