// SPDX-License-Identifier: MIT
#pragma once

#include "reading/input.hpp"

struct Answer {
    enum class Kind { number, unreadable, end };
    Kind kind;
    float value;          // meaningful only for Kind::number
    double double_value;  // the same number rounded to double only: value is this rounded to float
};

// Skips separators (white space and semicolons) and reads one number
// (rounded correctly to double, and that double to float):
//   [+-]? ( digits [ . digits* ] | digits , digits | . digits ) ( [eE] [+-]? digits )?
// taking the longest match and leaving whatever follows for the next call
// (but for a separator right after it, which may go with it: the next
// call would skip it).
// Text that does not start a number, and a number followed at once by a
// point or a comma and a digit ("120.5.1", "1.000,5"), is discarded up to
// and including the first LF or CR after it, and reported as unreadable.
Answer read_number(Input& in);
