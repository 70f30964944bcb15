// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace design {

// A design's figures as the page writes them: the digits of the double
// correctly rounded (an exact tie to even), a '.' for the point (the page
// puts the reader's own separator in its place), an ASCII '-', no digit
// grouping, never an exponent. Non-finite values, which no design gives,
// read as printf writes them ("inf", "nan").

// With `decimals` decimals (0 to 9), trailing zeros kept: 0.450, 12.0.
std::string fixed_text(double value, int decimals);

// With three significant digits: 193, 1.00, 0.0530, 19300.
std::string significant_text(double value);

// A margin, mm: in hundredths, as every margin the page shows.
inline std::string margin_text(double mm) { return fixed_text(mm, 2); }

}  // namespace design
