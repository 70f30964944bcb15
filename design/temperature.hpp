// SPDX-License-Identifier: MIT
#pragma once

#include "design/cores.hpp"

namespace design {

// An estimate of the temperature rise, from the surface of the box around
// core and coil (McLyman's natural convection in free air).
struct Temperature {
    double At;          // surface, cm2
    double psi;         // losses over the surface, W/cm2
    double dT;          // rise, K
    double T_estimate;  // winding, degrees C: ambient plus the rise
};

// For a coil of total build `B_tot` mm on a bobbin of wall `tw` mm: the coil
// stands out of both faces of the stack.
Temperature temperature(const Core_geometry& core, double tw, double B_tot, double losses, double T_ambient);

}  // namespace design
