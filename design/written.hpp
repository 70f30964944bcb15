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

inline std::string wire_text(double mm) { return fixed_text(mm, 3); }
inline std::string margin_text(double mm) { return fixed_text(mm, 2); }
inline std::string percent_text(double percent) { return fixed_text(percent, 1); }  // efficiency, regulation
inline std::string wire_length_text(double m) { return fixed_text(m, 1); }
inline std::string copper_mass_text(double g) { return fixed_text(g, 0); }
inline std::string resistance_text(double ohm) { return significant_text(ohm); }

}  // namespace design
