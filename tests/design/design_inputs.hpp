// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "design/cores.hpp"
#include "design/insulation.hpp"
#include "design/steels.hpp"
#include "design/transformer.hpp"

namespace design {

// Inputs for the design tests, with the method's defaults for the rest.

inline Design_inputs with_secondaries(double V1, double f, std::initializer_list<Secondary> secondaries)
{
    Design_inputs in;
    in.V1 = V1;
    in.f = f;
    for (const Secondary& s : secondaries)
        in.secondaries[in.secondary_count++] = s;
    return in;
}

// On a standard lamination of stack S.
inline Design_inputs on(std::string_view lamination, double S, double V1, double f,
                        std::initializer_list<Secondary> secondaries)
{
    Design_inputs in = with_secondaries(V1, f, secondaries);
    in.core.kind = Core_kind::lamination;
    in.core.lamination = find_lamination(lamination).value();
    in.core.S = S;
    return in;
}

inline Design_inputs custom(double a, double S, double w, double h, double V1, double f,
                            std::initializer_list<Secondary> secondaries)
{
    Design_inputs in = with_secondaries(V1, f, secondaries);
    in.core.kind = Core_kind::custom;
    in.core.custom = {a, S, w, h};
    return in;
}

inline Design_inputs automatic(double V1, double f, std::initializer_list<Secondary> secondaries)
{
    Design_inputs in = with_secondaries(V1, f, secondaries);
    in.core.kind = Core_kind::automatic;
    return in;
}

inline Design_inputs with_steel(Design_inputs in, std::string_view key)
{
    in.steel = find_steel(key).value();
    return in;
}

inline Design_inputs with_B_J(Design_inputs in, double B, double J)
{
    in.B = B;
    in.J = J;
    return in;
}

// The design method's own worked example: 230 V 50 Hz to 12 V 1 A on
// EI-48 stacked 28 mm, every default.
inline Design_inputs worked_example() { return on("EI-48", 28, 230, 50, {{12, 1, false}}); }

inline Design_inputs with_test_coil(Design_inputs in, double N_t, double V_t)
{
    in.test_turns = N_t;
    in.test_voltage = V_t;
    return in;
}

inline Design_inputs with_class(Design_inputs in, std::string_view key)
{
    in.insulation_class = find_insulation_class(key).value();
    return in;
}

// A secondary that feeds a rectifier and a capacitor: `V` the DC volts
// wanted at full load, `I` the DC amperes; its centre tap not said.
inline Secondary rectified(double V, double I, Load load) { return {V, I, {}, load}; }

// The method's example of a rectified load: 230 V 50 Hz to 24 V DC 2 A
// through a bridge into a capacitor, on EI-84 stacked 28 mm.
inline Design_inputs rectified_example()
{
    return on("EI-84", 28, 230, 50, {rectified(24, 2, Load::bridge)});
}

}  // namespace design
