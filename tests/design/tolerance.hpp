// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace design {

// Within the tolerance two implementations of the method agree to once
// their integers agree: 1e-6 relative, 1e-9 absolute near zero.
inline void expect_close(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-9) << what;
}

}  // namespace design
