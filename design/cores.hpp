// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace design {

// A standard scrapless E-I lamination, named by its overall width 3a in
// mm: tongue a, window width a/2 (radial: the room for the coil's build),
// window height 3a/2 (along the tongue: the bobbin's length), outer legs
// and yokes a/2.
struct Lamination {
    const char* name;  // "EI-48"
    double a;          // tongue, mm
};

// EI-30 to EI-150, by ascending tongue.
std::span<const Lamination> laminations();
inline constexpr std::size_t lamination_count = 18;

// Where laminations() has the lamination of that name ("EI-48").
std::optional<std::size_t> find_lamination(std::string_view name);

// A core's dimensions, mm: tongue `a`, stack `S`, window width `w` and
// height `h`.
struct Core_geometry {
    double a;
    double S;
    double w;
    double h;
};

// `lamination` with a stack of `S` mm.
Core_geometry lamination_core(const Lamination& lamination, double S);

struct Core_figures {
    double Ae;    // net iron area a * S * SF, mm2
    double Alam;  // steel area of one E and one I, mm2 (6 a^2 when scrapless)
    double m_fe;  // iron mass, g
    double Ap;    // area product, window times net iron area, cm4
};

// The figures of a core stacked with the iron fraction `SF` of its height,
// in a steel of `steel_density` g/cm3. Outer legs and yokes are taken as
// a/2.
Core_figures core_figures(const Core_geometry& core, double SF, double steel_density);

// The default current density for a core of area product `Ap` cm4:
// McLyman's J = Kj * Ap^x at 50 K rise, in A/mm2.
double J_def(double Ap);

}  // namespace design
