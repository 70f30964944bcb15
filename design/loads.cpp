// SPDX-License-Identifier: MIT
// Rectified loads (M15): the DC wanted converted to the winding's AC
// rating before the design, and the DC the design gives read back from its
// voltages.
#include "design/loads.hpp"

#include <array>
#include <numbers>

#include "design/constants.hpp"

namespace design {

namespace {

constexpr std::array<const char*, 3> keys{"ac", "bridge", "full_wave"};

}  // namespace

std::span<const char* const> load_keys() { return keys; }

std::optional<Load> find_load(std::string_view key)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (key == keys[i])
            return static_cast<Load>(i);
    return std::nullopt;
}

Ac_rating ac_rating(const Secondary& s)
{
    switch (s.load) {
    case Load::ac:
        break;
    case Load::bridge:
        return {bridge_V * (s.V + 2.0 * V_D), bridge_I * s.I, 1.0};
    case Load::full_wave:
        return {full_wave_V * (s.V + V_D), full_wave_I * s.I, 1.0 / std::numbers::sqrt2};
    }
    return {s.V, s.I, 1.0};
}

std::optional<Dc_figures> dc_figures(Load load, double V_nl, double V_fl)
{
    // The peak of the no-load voltage behind the diodes that conduct, less
    // their drops: the whole winding's through a bridge's two, half the
    // winding's through one diode in full wave.
    constexpr double sqrt2 = std::numbers::sqrt2;
    switch (load) {
    case Load::ac:
        break;
    case Load::bridge:
        return Dc_figures{sqrt2 * V_nl - 2.0 * V_D, sqrt2 * high_mains * V_nl - 2.0 * V_D,
                          V_fl / bridge_V - 2.0 * V_D};
    case Load::full_wave:
        return Dc_figures{sqrt2 * V_nl / 2.0 - V_D, sqrt2 * high_mains * V_nl / 2.0 - V_D,
                          V_fl / full_wave_V - V_D};
    }
    return std::nullopt;
}

}  // namespace design
