// SPDX-License-Identifier: MIT
#pragma once

#include "calculation/output.hpp"

// The report that ends a cycle in which no turns were asked for.
void write_power_report(Output& out, float power);

// Power, the turns of both windings and the currents in both of them.
void write_full_report(Output& out, float area, float power, float input_voltage, float output_voltage);
