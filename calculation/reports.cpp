// SPDX-License-Identifier: MIT
#include "calculation/reports.hpp"

#include <array>
#include <string_view>

#include "calculation/core_figures.hpp"
#include "calculation/report_texts.hpp"

namespace {

namespace text = report_texts;

// A line's unit and the next line's text, which are always written one
// right after the other, joined at compile time: one copy. (By the lines,
// since a text inside one cannot itself be a template argument.)
template <const text::Line& line, const text::Line& next>
constexpr auto unit_and_next_characters = joined_array<line.after.size() + next.before.size()>(line.after,
                                                                                               next.before);
template <const text::Line& line, const text::Line& next>
constexpr std::string_view unit_and_next_line{unit_and_next_characters<line, next>.data(),
                                              unit_and_next_characters<line, next>.size()};

}  // namespace

void write_power_report(Output& out, float power)
{
    out.write(text::power_only.before);
    out.write_figure(power);
    out.write(text::power_only.after);
}

void write_full_report(Output& out, float area, float power, float input_voltage, float output_voltage)
{
    const float input_turns = winding_turns(input_voltage, area);
    const float output_turns = winding_turns(output_voltage, area);
    const float primary_current = winding_current(power, input_voltage);
    const float secondary_current = winding_current(power, output_voltage);

    out.write(text::power.before);
    out.write_figure(power);
    out.write(unit_and_next_line<text::power, text::input_turns>);
    out.write_figure(input_turns);
    out.write(unit_and_next_line<text::input_turns, text::output_turns>);
    out.write_figure(output_turns);
    out.write(unit_and_next_line<text::output_turns, text::primary_current>);
    out.write_figure(primary_current);
    out.write(unit_and_next_line<text::primary_current, text::secondary_current>);
    out.write_figure(secondary_current);
    out.write(text::secondary_current.after);
}
