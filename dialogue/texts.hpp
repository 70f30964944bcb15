// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "calculation/output.hpp"

// The dialogue's texts, each written exactly so, in one write. The cycle
// and main write them; the fuzzer and the tests know them from here.
namespace dialogue_texts {

constexpr std::string_view greeting = "\t\tZELPOMIX 0.5 GRACIAS POR USAR ESTE PROGRAMA\n\n\n\n\n";
constexpr std::string_view menu = "Opciones \n\n0-ayuda  \n\n1- programa:\t";
constexpr std::string_view rejection = "\n\n\nDEBE ELEGIR UNA DE LAS DOS OPCIONES\n\n\n\n";
constexpr std::string_view credits = "\n\nzelpomix 0.5 programado por Tolvarin\n\n\n\n";
// The help text ends with the area prompt of its own.
constexpr std::string_view help = "\nEste programa es para calcular la potencia de los nucleos tipo E\n\n"
                                  "Debe tener algun conocimiento hacerca de como sacar el area del Nucleo\n\n"
                                  "Enter : para asectar\n\n"
                                  "Utilize los Numeros segun las Opciones \n\n\n\n\n\n\n\n"
                                  "Introdusca el area del nucleo en cm2:";
constexpr std::string_view area_prompt = "\n\n\nIntrodusca el area del nucleo en cm2:";
constexpr std::string_view turns_question =
    "\n\nDesea calcular el numero de vueltas para los voltages de entrada y salida? "
    "\n\n0-Si \n\n1-No\t";
constexpr std::string_view after_turns_answer = "\n\n\n\n";
constexpr std::string_view input_voltage_prompt =
    "Introdusca el voltage de entrada que tendra su transformador:";
constexpr std::string_view output_voltage_prompt =
    "Introdusca el voltage de salida que desea en su transformador :";
// Written when input ends, so that the terminal is left on a fresh line.
constexpr std::string_view farewell = "\n";

// Written one right after the other, always.
constexpr std::string_view greeting_and_menu = joined<greeting, menu>;
constexpr std::string_view credits_and_help = joined<credits, help>;

// What standard error says, after "zelpomix: " and before any reason.
constexpr const char* same_file = "la entrada y la salida son el mismo archivo";
constexpr const char* output_failed = "no se pudo escribir la salida";
constexpr const char* input_failed = "no se pudo leer la entrada";

}  // namespace dialogue_texts
