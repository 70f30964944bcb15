// SPDX-License-Identifier: MIT
#include "design/wires.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "design/constants.hpp"

namespace design {

namespace {

// Nominal and grade-1 maximum overall diameters of round enamelled copper
// wire (IEC 60317-0-1, Table 1), as the design method's version 1 lists
// them. The mark after each row is where its overall diameter comes from:
// V read in a public copy of the table, S consistent with a published
// chart under the standard's next-larger-size rule, R recalled, I filled
// in from the next larger size's increase.
constexpr std::array<Enamelled_wire, 99> table{{
    {0.018, 0.022},  // V
    {0.019, 0.023},  // I
    {0.020, 0.024},  // V
    {0.021, 0.026},  // I
    {0.022, 0.027},  // V
    {0.024, 0.030},  // I
    {0.025, 0.031},  // V
    {0.027, 0.033},  // I
    {0.028, 0.034},  // V
    {0.030, 0.037},  // V
    {0.032, 0.039},  // V
    {0.034, 0.042},  // I
    {0.036, 0.044},  // V
    {0.038, 0.046},  // V
    {0.040, 0.049},  // V
    {0.043, 0.052},  // V
    {0.045, 0.055},  // V
    {0.048, 0.059},  // V
    {0.050, 0.060},  // V
    {0.053, 0.064},  // V
    {0.056, 0.067},  // V
    {0.060, 0.072},  // V
    {0.063, 0.076},  // V
    {0.067, 0.080},  // V
    {0.071, 0.084},  // V
    {0.075, 0.089},  // V
    {0.080, 0.094},  // V
    {0.085, 0.100},  // V
    {0.090, 0.105},  // V
    {0.095, 0.111},  // V
    {0.100, 0.117},  // V
    {0.106, 0.123},  // V
    {0.112, 0.130},  // V
    {0.118, 0.136},  // V
    {0.125, 0.144},  // V
    {0.132, 0.152},  // V
    {0.140, 0.160},  // V
    {0.150, 0.171},  // V
    {0.160, 0.182},  // V
    {0.170, 0.194},  // V
    {0.180, 0.204},  // V
    {0.190, 0.215},  // R
    {0.200, 0.226},  // V
    {0.212, 0.239},  // R
    {0.224, 0.252},  // V
    {0.236, 0.266},  // R
    {0.250, 0.281},  // V
    {0.265, 0.297},  // R
    {0.280, 0.312},  // V
    {0.300, 0.334},  // S
    {0.315, 0.349},  // V
    {0.335, 0.372},  // R
    {0.355, 0.392},  // V
    {0.375, 0.414},  // R
    {0.400, 0.439},  // V
    {0.425, 0.466},  // S
    {0.450, 0.491},  // V
    {0.475, 0.519},  // S
    {0.500, 0.544},  // V
    {0.530, 0.576},  // S
    {0.560, 0.606},  // V
    {0.600, 0.649},  // R
    {0.630, 0.679},  // V
    {0.670, 0.721},  // R
    {0.710, 0.762},  // R
    {0.750, 0.805},  // S
    {0.800, 0.855},  // R
    {0.850, 0.909},  // S
    {0.900, 0.959},  // R
    {0.950, 1.012},  // S
    {1.000, 1.062},  // R
    {1.060, 1.124},  // S
    {1.120, 1.184},  // R
    {1.180, 1.246},  // R
    {1.250, 1.316},  // S
    {1.320, 1.388},  // R
    {1.400, 1.468},  // R
    {1.500, 1.570},  // S
    {1.600, 1.670},  // R
    {1.700, 1.772},  // S
    {1.800, 1.872},  // R
    {1.900, 1.974},  // S
    {2.000, 2.074},  // R
    {2.120, 2.196},  // S
    {2.240, 2.316},  // R
    {2.360, 2.438},  // S
    {2.500, 2.578},  // R
    {2.650, 2.730},  // S
    {2.800, 2.880},  // R
    {3.000, 3.083},  // S
    {3.150, 3.233},  // R
    {3.350, 3.434},  // R
    {3.550, 3.635},  // R
    {3.750, 3.838},  // R
    {4.000, 4.088},  // R
    {4.250, 4.341},  // R
    {4.500, 4.591},  // R
    {4.750, 4.843},  // R
    {5.000, 5.093},  // R
}};

// Diameter of `n` strands that together have the cross-section `A`.
double strand_diameter(double A, int n) { return std::sqrt(4.0 * A / (n * std::numbers::pi)); }

}  // namespace

std::span<const Enamelled_wire> wire_table() { return table; }

std::optional<Wire_choice> select_wire(double I, double J)
{
    const double A = I / J;
    // The fewest strands of at most D_MAX each; tried one by one, so that
    // no figure (however large) is ever converted to an integer.
    int n = 1;
    while (!at_most(strand_diameter(A, n), D_MAX)) {
        if (++n > MAX_STRANDS)
            return std::nullopt;
    }
    const double d_need = strand_diameter(A, n);
    // The first row not below the need, by halving (the table ascends). Not
    // past the end: d_need is at most D_MAX, a row of the table.
    const auto wire = std::partition_point(
        table.begin(), table.end(), [d_need](const Enamelled_wire& w) { return !at_least(w.d, d_need); });
    const double copper = n * std::numbers::pi * wire->d * wire->d / 4.0;
    return Wire_choice{n,         static_cast<std::size_t>(wire - table.begin()), wire->d, wire->D, d_need,
                       I / copper};
}

double strand_area(const Wire_choice& wire) { return std::numbers::pi * wire.d * wire.d / 4.0; }

double copper_mass(const Wire_choice& wire, double length)
{
    return wire.n * length * 1000.0 * strand_area(wire) * copper_density / 1000.0;
}

double awg_diameter(int gauge) { return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0); }

int awg_not_thinner(double d)
{
    // The gauge from the inverse of the formula, then checked against the
    // formula itself, which has the last word on either side.
    int gauge = static_cast<int>(std::floor(36.0 - 39.0 * std::log(d / 0.127) / std::log(92.0)));
    while (awg_diameter(gauge) < d)
        --gauge;
    while (awg_diameter(gauge + 1) >= d)
        ++gauge;
    return gauge;
}

}  // namespace design
