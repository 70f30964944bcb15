// SPDX-License-Identifier: MIT
#include "design/cores.hpp"

#include <array>
#include <cmath>

#include "design/constants.hpp"
#include "design/named_row.hpp"

namespace design {

namespace {

constexpr std::array<Lamination, lamination_count> table{{
    {"EI-30", 10.0},
    {"EI-33", 11.0},
    {"EI-39", 13.0},
    {"EI-42", 14.0},
    {"EI-48", 16.0},
    {"EI-54", 18.0},
    {"EI-57", 19.0},
    {"EI-60", 20.0},
    {"EI-66", 22.0},
    {"EI-75", 25.0},
    {"EI-76.2", 25.4},
    {"EI-84", 28.0},
    {"EI-96", 32.0},
    {"EI-105", 35.0},
    {"EI-114", 38.0},
    {"EI-120", 40.0},
    {"EI-133.2", 44.4},
    {"EI-150", 50.0},
}};

}  // namespace

std::span<const Lamination> laminations() { return table; }

std::optional<std::size_t> find_lamination(std::string_view name)
{
    return named_row(std::span<const Lamination>(table), &Lamination::name, name);
}

Core_geometry lamination_core(const Lamination& lamination, double S)
{
    return {lamination.a, S, lamination.a / 2.0, 3.0 * lamination.a / 2.0};
}

Core_figures core_figures(const Core_geometry& core, double SF, double steel_density)
{
    const auto [a, S, w, h] = core;
    const double Ae = a * S * SF;
    const double Alam = 2.0 * (a + w) * (h + a) - 2.0 * w * h;
    const double m_fe = Alam * S * SF / 1000.0 * steel_density;
    const double Ap = (w * h / 100.0) * (Ae / 100.0);
    return {Ae, Alam, m_fe, Ap};
}

double J_def(double Ap) { return KJ * std::pow(Ap, KJ_exponent); }

}  // namespace design
