// SPDX-License-Identifier: MIT
// What a design accepts: every input finite and in its range, and a window
// that leaves room for the bobbin, so that no figure of a design is ever
// infinite, not a number, or a negative size.
#include <cmath>

#include "design/constants.hpp"
#include "design/insulation.hpp"
#include "design/loads.hpp"
#include "design/steels.hpp"
#include "design/transformer.hpp"

namespace design {

namespace {

Rejection fault(Design_input input, Input_fault why, std::size_t winding = 0)
{
    return {Rejection_reason::invalid_input, winding, input, why};
}

std::optional<Input_fault> positive(double x)
{
    if (!std::isfinite(x))
        return Input_fault::not_finite;
    if (!(x > 0.0))
        return Input_fault::not_positive;
    return std::nullopt;
}

std::optional<Input_fault> dimension(double x)
{
    if (const auto why = positive(x))
        return why;
    if (x > max_dimension)
        return Input_fault::too_large;
    return std::nullopt;
}

std::optional<Input_fault> in_range(double x, Temperature_range range)
{
    if (!std::isfinite(x))
        return Input_fault::not_finite;
    if (x < range.lowest || x > range.highest)
        return Input_fault::out_of_range;
    return std::nullopt;
}

std::optional<Input_fault> thickness(const std::optional<double>& x)
{
    if (!x)
        return std::nullopt;
    if (!std::isfinite(*x))
        return Input_fault::not_finite;
    if (*x < 0.0)
        return Input_fault::negative;
    if (*x > max_dimension)
        return Input_fault::too_large;
    return std::nullopt;
}

// The core's dimensions, or the first fault in them.
std::optional<Rejection> check_core(const Core_input& core)
{
    switch (core.kind) {
    case Core_kind::lamination:
        if (core.lamination >= laminations().size())
            return fault(Design_input::lamination, Input_fault::not_in_table);
        if (const auto why = dimension(core.S))
            return fault(Design_input::S, *why);
        return std::nullopt;
    case Core_kind::custom:
        if (const auto why = dimension(core.custom.a))
            return fault(Design_input::tongue, *why);
        if (const auto why = dimension(core.custom.S))
            return fault(Design_input::S, *why);
        if (const auto why = dimension(core.custom.w))
            return fault(Design_input::window_width, *why);
        if (const auto why = dimension(core.custom.h))
            return fault(Design_input::window_height, *why);
        return std::nullopt;
    case Core_kind::automatic:
        return std::nullopt;
    }
    return std::nullopt;
}

// A test coil: its turns and voltage both given or neither, a whole number
// of turns, a voltage read, and a core of its own.
std::optional<Rejection> check_test_winding(const Design_inputs& in)
{
    if (!in.test_turns && !in.test_voltage)
        return std::nullopt;
    if (!in.test_voltage)
        return fault(Design_input::test_voltage, Input_fault::missing);
    if (!in.test_turns)
        return fault(Design_input::test_turns, Input_fault::missing);
    const double N_t = *in.test_turns;
    if (const auto why = positive(N_t))
        return fault(Design_input::test_turns, *why);
    // Positive and whole: one turn or more.
    if (N_t != std::floor(N_t))
        return fault(Design_input::test_turns, Input_fault::not_whole);
    if (const auto why = positive(*in.test_voltage))
        return fault(Design_input::test_voltage, *why);
    if (in.core.kind == Core_kind::automatic)
        return fault(Design_input::test_turns, Input_fault::needs_given_core);
    return std::nullopt;
}

// A window the bobbin leaves no room in: no radial room between the tube
// and the outer leg, or no traverse between the cheeks. (Every standard
// lamination has both with its own bobbin; the automatic core passes over
// a lamination whose room a thicker bobbin takes.)
std::optional<Rejection> check_room(const Design_inputs& in)
{
    if (in.core.kind == Core_kind::automatic)
        return std::nullopt;
    const bool custom = in.core.kind == Core_kind::custom;
    const Core_geometry core =
        custom ? in.core.custom : lamination_core(laminations()[in.core.lamination], in.core.S);
    const Bobbin room = bobbin(core, in.bobbin_wall.value_or(bobbin_thickness(core.a)),
                               in.bobbin_cheek.value_or(bobbin_thickness(core.a)));
    if (!(room.R > 0.0))
        return fault(custom ? Design_input::window_width : Design_input::bobbin_wall, Input_fault::no_room);
    if (!(room.L > 0.0))
        return fault(custom ? Design_input::window_height : Design_input::bobbin_cheek, Input_fault::no_room);
    return std::nullopt;
}

}  // namespace

std::optional<Rejection> validate(const Design_inputs& in)
{
    if (const auto why = positive(in.V1))
        return fault(Design_input::V1, *why);
    if (!(in.f == 50.0 || in.f == 60.0))
        return fault(Design_input::f, Input_fault::not_50_or_60);
    if (in.secondary_count < 1 || in.secondary_count > max_secondaries)
        return fault(Design_input::secondary_count, Input_fault::not_1_to_4);
    for (std::size_t k = 0; k < in.secondary_count; ++k) {
        if (const auto why = positive(in.secondaries[k].V))
            return fault(Design_input::secondary_V, *why, k + 1);
        if (const auto why = positive(in.secondaries[k].I))
            return fault(Design_input::secondary_I, *why, k + 1);
        const Load load = in.secondaries[k].load;
        if (static_cast<std::size_t>(load) >= load_keys().size())
            return fault(Design_input::secondary_load, Input_fault::not_in_table, k + 1);
        const Centre_tap ct = in.secondaries[k].ct;
        if (load == Load::full_wave && ct.given() && !ct)
            return fault(Design_input::secondary_centre_tap, Input_fault::needs_centre_tap, k + 1);
    }
    if (const auto rejection = check_core(in.core))
        return rejection;
    if (in.steel >= steels().size())
        return fault(Design_input::steel, Input_fault::not_in_table);
    if (in.B) {
        if (const auto why = positive(*in.B))
            return fault(Design_input::B, *why);
        if (*in.B > max_B)
            return fault(Design_input::B, Input_fault::too_large);
    }
    if (in.J) {
        if (const auto why = positive(*in.J))
            return fault(Design_input::J, *why);
    }
    if (const auto why = positive(in.stacking_factor))
        return fault(Design_input::stacking_factor, *why);
    if (in.stacking_factor > 1.0)
        return fault(Design_input::stacking_factor, Input_fault::above_one);
    if (const auto why = in_range(in.T_winding, T_winding_range))
        return fault(Design_input::T_winding, *why);
    if (const auto why = in_range(in.T_ambient, T_ambient_range))
        return fault(Design_input::T_ambient, *why);
    if (const auto why = thickness(in.bobbin_wall))
        return fault(Design_input::bobbin_wall, *why);
    if (const auto why = thickness(in.bobbin_cheek))
        return fault(Design_input::bobbin_cheek, *why);
    if (in.insulation_class && *in.insulation_class >= insulation_classes().size())
        return fault(Design_input::insulation_class, Input_fault::not_in_table);
    if (const auto rejection = check_test_winding(in))
        return rejection;
    return check_room(in);
}

}  // namespace design
