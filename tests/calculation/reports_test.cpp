// SPDX-License-Identifier: MIT
#include "calculation/reports.hpp"

#include <gtest/gtest.h>

#include "calculation/core_figures.hpp"
#include "string_output.hpp"

namespace {

TEST(PowerReport, IsOneLineBetweenItsLineBreaks)
{
    String_output out;
    write_power_report(out, core_power(5.0f));
    EXPECT_EQ(out.text(), "\nLa potencia del Nucleo es:\t30.6122watts\n\n\n");
}

struct Full_case {
    float area;
    float input_voltage;
    float output_voltage;
    const char* power;
    const char* input_turns;
    const char* output_turns;
    const char* primary_current;
    const char* secondary_current;
};

std::string full_report_text(const Full_case& c)
{
    return std::string("\n\n\n\nLa potencia del Nucleo es:\t") + c.power + "watts\n"
           + "\nEl numero de vueltas para el voltage de entrada es :" + c.input_turns + "vueltas\n"
           + "\nEl numero de vueltas para el voltage de salida es  :" + c.output_turns + "vueltas\n\n\n"
           + "\nLa corriente del primario es:" + c.primary_current + "amp\n"
           + "\nLa corriente del secundario es:" + c.secondary_current + "amp\n\n\n";
}

TEST(FullReport, WritesFiveLinesInOrder)
{
    const Full_case cases[] = {
        {5.0f, 120.0f, 12.0f, "30.6122", "900.96", "90.096", "0.255102", "2.55102"},
        {10.0f, 220.0f, 24.0f, "122.449", "825.88", "90.096", "0.556586", "5.10204"},
        {-5.0f, 120.0f, -12.0f, "30.6122", "-900.96", "90.096", "0.255102", "-2.55102"},
        {0.0f, 120.0f, -12.0f, "0", "Infinity", "-Infinity", "0", "-0"},
        {5.0f, 0.0f, 12.0f, "30.6122", "0", "90.096", "Infinity", "2.55102"},
    };
    for (const Full_case& c : cases) {
        String_output out;
        write_full_report(out, c.area, core_power(c.area), c.input_voltage, c.output_voltage);
        EXPECT_EQ(out.text(), full_report_text(c)) << "area " << c.area;
    }
}

}  // namespace
