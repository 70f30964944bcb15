// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace design {

// What a secondary feeds (M15).
enum class Load : unsigned char {
    ac,         // a resistive AC load: `V` and `I` are the winding's own
    bridge,     // four diodes into a reservoir capacitor
    full_wave,  // a centre-tapped winding, each end into one diode, the tap the DC return
};

// "ac", "bridge", "full_wave", in the order of Load.
std::span<const char* const> load_keys();

std::optional<Load> find_load(std::string_view key);

// A secondary's centre tap as given: asked for, refused, or not said, when
// its load decides (a full_wave winding is centre-tapped by construction).
// A plain bool says it one way or the other.
class Centre_tap {
public:
    constexpr Centre_tap() = default;
    constexpr Centre_tap(bool tapped) : said(true), tap(tapped) {}

    constexpr bool given() const { return said; }
    constexpr explicit operator bool() const { return tap; }

private:
    bool said = false;
    bool tap = false;
};

// A secondary: for an `ac` load, `V` volts at its terminals at full load
// and `I` amperes RMS in the whole winding; for a rectified load, the mean
// DC voltage wanted across the capacitor at full load and the mean DC load
// current. A centre tap at half its turns.
struct Secondary {
    double V;
    double I;
    Centre_tap ct;
    Load load = Load::ac;
};

// Whether the winding has a centre tap.
inline bool tapped(const Secondary& s) { return s.load == Load::full_wave || static_cast<bool>(s.ct); }

// What the winding is designed for: its full-load voltage end to end and
// its RMS current (each half's for full_wave), and the share `u` of that
// current in the primary's ampere-turns (1/sqrt(2) for full_wave, whose
// halves conduct in turn; 1 otherwise).
struct Ac_rating {
    double V;
    double I;
    double u;
};

Ac_rating ac_rating(const Secondary& secondary);

// The DC across the capacitor of a rectified winding, estimated from its
// no-load and full-load voltages `V_nl` and `V_fl`: at no load on nominal
// mains, at no load on mains 10 % high, and at full load.
struct Dc_figures {
    double no_load;
    double no_load_high;
    double full_load;
};

// None for an `ac` load.
std::optional<Dc_figures> dc_figures(Load load, double V_nl, double V_fl);

}  // namespace design
