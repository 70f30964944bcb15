// SPDX-License-Identifier: MIT
#include "design/temperature.hpp"

#include <cmath>

#include "design/constants.hpp"

namespace design {

Temperature temperature(const Core_geometry& core, double tw, double B_tot, double losses, double T_ambient)
{
    const double X = 2.0 * core.a + 2.0 * core.w;
    const double Y = core.h + core.a;
    const double Z = core.S + 2.0 * (g_in + tw + B_tot);
    const double At = 2.0 * (X * Y + Y * Z + X * Z) / 100.0;
    const double psi = losses / At;
    const double dT = 450.0 * std::pow(psi, 0.826);
    return {At, psi, dT, T_ambient + dT};
}

}  // namespace design
