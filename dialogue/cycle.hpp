// SPDX-License-Identifier: MIT
#pragma once

#include "calculation/output.hpp"
#include "dialogue/console.hpp"

// One pass of the dialogue, from the greeting to the rejection of the menu
// choice or to a report. False when input ended (or output was lost)
// before the pass was complete.
bool run_cycle(Console_input& in, Output& out);

// Cycle after cycle until input ends; then leaves the terminal on a fresh
// line.
void run_dialogue(Console_input& in, Output& out);
