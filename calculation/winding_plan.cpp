// SPDX-License-Identifier: MIT
#include "calculation/winding_plan.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

#include "calculation/core_figures.hpp"

namespace {

template <std::size_t count>
constexpr std::array<Wire, count> round_wires(const double (&diameters)[count])
{
    std::array<Wire, count> wires{};
    for (std::size_t i = 0; i < count; ++i) {
        const double d = diameters[i];
        wires[i] = {static_cast<float>(d), static_cast<float>(std::numbers::pi / 4 * d * d)};
    }
    return wires;
}

// IEC 60317-0-1, the nominal conductor diameters of enamelled round copper
// wire: the R20 preferred numbers with the R40 intermediates, rounded as
// the standard lists them.
constexpr double metric_diameters[] = {
    0.100, 0.106, 0.112, 0.118, 0.125, 0.132, 0.140, 0.150, 0.160, 0.170, 0.180, 0.190, 0.200,
    0.212, 0.224, 0.236, 0.250, 0.265, 0.280, 0.300, 0.315, 0.335, 0.355, 0.375, 0.400, 0.425,
    0.450, 0.475, 0.500, 0.530, 0.560, 0.600, 0.630, 0.670, 0.710, 0.750, 0.800, 0.850, 0.900,
    0.950, 1.000, 1.060, 1.120, 1.180, 1.250, 1.320, 1.400, 1.500, 1.600, 1.700, 1.800, 1.900,
    2.000, 2.120, 2.240, 2.360, 2.500, 2.650, 2.800, 3.000, 3.150,
};

// American Wire Gauge (ASTM B258): gauge n is 0.127 mm * 92^((36 - n) / 39),
// here to 10 nm, from gauge 40 to gauge 0.
constexpr double awg_diameters[] = {
    0.07987, 0.08969, 0.10072, 0.11310, 0.12700, 0.14261, 0.16014, 0.17983, 0.20194, 0.22676, 0.25464,
    0.28594, 0.32109, 0.36057, 0.40489, 0.45467, 0.51056, 0.57332, 0.64380, 0.72295, 0.81182, 0.91162,
    1.02369, 1.14953, 1.29085, 1.44953, 1.62773, 1.82783, 2.05253, 2.30485, 2.58819, 2.90636, 3.26364,
    3.66485, 4.11538, 4.62129, 5.18940, 5.82734, 6.54371, 7.34814, 8.25146,
};
constexpr int thinnest_awg_gauge = 40;

constexpr auto metric_table = round_wires(metric_diameters);
constexpr auto awg_table = round_wires(awg_diameters);

constexpr double powers_of_ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// `units` / 10^decimals, with exactly `decimals` digits after the point.
Figure write_fixed(bool negative, std::uint64_t units, int decimals)
{
    char digits[20];  // 2^64 has 20 digits
    const char* const begin = digits;
    const char* const end = std::to_chars(digits, std::end(digits), units).ptr;
    const int count = static_cast<int>(end - begin);

    Figure figure{};
    char* out = figure.text;
    if (negative)
        *out++ = '-';
    if (count <= decimals) {  // 62 with three decimals is "0.062"
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, decimals - count, '0');
        out = std::copy(begin, end, out);
    } else {
        out = std::copy(begin, end - decimals, out);
        if (decimals > 0) {
            *out++ = '.';
            out = std::copy(end - decimals, end, out);
        }
    }
    figure.size = static_cast<std::size_t>(out - figure.text);
    return figure;
}

// `value` rounded to a whole number of 10^-decimals (decimals 0 to 3).
// The float's 24 significant bits times 1000 = 125 * 2^3 need 31, so the
// double product is exact and nearbyint rounds it once (to nearest, ties
// to even, the mode the program runs in); below 2^64 the units are exact
// in a uint64_t.
Figure format_fixed(float value, int decimals)
{
    const double units = std::nearbyint(std::fabs(double(value)) * powers_of_ten[decimals]);
    if (!(units < 0x1p64))  // also infinities and NaNs
        return format_figure(value);
    return write_fixed(std::signbit(value), static_cast<std::uint64_t>(units), decimals);
}

}  // namespace

float winding_turns_at(float voltage, float area, double frequency, double flux_density)
{
    const double scale = (console_frequency / frequency) * (console_flux_density / flux_density);
    return stored_figure(double(voltage) * turns_constant * scale / double(area));
}

float turns_to_wind(float turns) { return std::ceil(turns); }

float regulated_turns(float turns, double regulation)
{
    // For a whole percentage the product is exact (24 bits times a number
    // below 2^29), so only the division and the narrowing round; with no
    // allowance the turns come back unchanged.
    return stored_figure(double(turns) * (100.0 + regulation) / 100.0);
}

Bare_copper bare_copper(float current, double current_density)
{
    // The diameter is the stored cross-section's, the figure shown beside it.
    const float cross_section = stored_figure(double(current) / current_density);
    const float diameter = stored_figure(2.0 * std::sqrt(double(cross_section) / std::numbers::pi));
    return {cross_section, diameter};
}

std::span<const Wire> metric_wires() { return metric_table; }

std::span<const Wire> awg_wires() { return awg_table; }

int awg_gauge(std::size_t index) { return thinnest_awg_gauge - static_cast<int>(index); }

Wire_choice choose_wire(std::span<const Wire> wires, float diameter)
{
    if (!std::isfinite(diameter))
        return {Wire_fit::none, 0, 0.0f, 0.0f};
    const auto wire = std::lower_bound(wires.begin(), wires.end(), diameter,
                                       [](const Wire& w, float d) { return w.diameter < d; });
    if (wire != wires.end())
        return {Wire_fit::single, static_cast<std::size_t>(wire - wires.begin()), 0.0f, 0.0f};
    // n wires of d / sqrt(n) have together the copper of one of d.
    return {Wire_fit::parallel, 0, static_cast<float>(double(diameter) / std::numbers::sqrt2),
            static_cast<float>(double(diameter) / std::numbers::sqrt3)};
}

Window_fill window_fill(Winding_copper primary, Winding_copper secondary, float width, float height)
{
    const double copper = double(primary.turns) * double(primary.cross_section)
                          + double(secondary.turns) * double(secondary.cross_section);
    const float percent = stored_figure(100.0 * copper / (double(width) * double(height)));
    // Judged on the figure shown.
    return {percent, percent > window_fill_limit};
}

Figure format_three_decimals(float value) { return format_fixed(value, 3); }

Figure format_whole_number(float value) { return format_fixed(value, 0); }

Figure format_three_significant(float value)
{
    const double magnitude = std::fabs(double(value));
    // Zero, infinities and NaNs as well.
    if (!(magnitude >= 1e-5 && magnitude < 1e6))
        return format_figure(value);

    // magnitude * 10^shift, for shift from -3 to 7. For shift >= 0 it is
    // exact: 10^shift = 5^shift * 2^shift, and 24 bits times 5^7 < 2^17 need
    // under 41. For shift < 0 the quotient is rounded, but never across a
    // point where the figure turns: those points, (q + 1/2) * 10^-shift and
    // 100 or 1000 times 10^-shift, are whole numbers of 1000 or more; a
    // magnitude close to one is above 2^9, so a multiple of 2^-14: on the
    // point, or at least 2^-14 / 10^3 > 2^-24 away from it once divided,
    // while the quotient, below 1000 < 2^10, is off by at most 2^-44.
    const auto scaled = [magnitude](int shift) {
        return shift >= 0 ? magnitude * powers_of_ten[shift] : magnitude / powers_of_ten[-shift];
    };
    // The power of ten at or below the magnitude, 10^-5 to 10^5: the first
    // from the top that makes it three digits before the point.
    int exponent = 5;
    while (scaled(2 - exponent) < 100.0)
        --exponent;

    auto digits = static_cast<std::uint64_t>(std::nearbyint(scaled(2 - exponent)));
    if (digits == 1000) {  // 999.5 and above round up to the next power of ten
        digits = 100;
        ++exponent;
    }
    if (exponent < -4 || exponent > 5)
        return format_figure(value);
    if (exponent >= 2)
        return write_fixed(std::signbit(value), digits * std::uint64_t(powers_of_ten[exponent - 2]), 0);
    return write_fixed(std::signbit(value), digits, 2 - exponent);
}
