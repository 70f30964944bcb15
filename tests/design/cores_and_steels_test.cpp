// SPDX-License-Identifier: MIT
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "design/bobbin.hpp"
#include "design/cores.hpp"
#include "design/steels.hpp"

namespace design {

namespace {

TEST(Laminations, RunFromEi30ToEi150ByAscendingTongue)
{
    const std::span<const Lamination> all = laminations();
    ASSERT_EQ(all.size(), 18u);
    EXPECT_STREQ(all.front().name, "EI-30");
    EXPECT_STREQ(all.back().name, "EI-150");
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(all[i].a, all[i - 1].a) << all[i].name;
        }
        // Named by the overall width, three tongues.
        ASSERT_EQ(std::string_view(all[i].name).substr(0, 3), "EI-");
        EXPECT_NEAR(std::stod(all[i].name + 3), 3 * all[i].a, 1e-9) << all[i].name;
        EXPECT_EQ(find_lamination(all[i].name), i);
    }
    EXPECT_FALSE(find_lamination("EI-50"));
    EXPECT_FALSE(find_lamination("ei-48"));
    EXPECT_FALSE(find_lamination(""));
}

TEST(CoreFigures, OfAScraplessLaminationAndOfACustomCore)
{
    const Core_geometry ei48 = lamination_core(laminations()[*find_lamination("EI-48")], 28);
    EXPECT_EQ(ei48.a, 16);
    EXPECT_EQ(ei48.w, 8);
    EXPECT_EQ(ei48.h, 24);
    const Core_figures scrapless = core_figures(ei48, 0.95, 7.70);
    EXPECT_DOUBLE_EQ(scrapless.Alam, 6 * 16 * 16);
    EXPECT_DOUBLE_EQ(scrapless.Ae, 16 * 28 * 0.95);
    // Legs and yokes a/2 = 10 round two windows of 12 x 32: 64 x 52 less
    // the windows.
    const Core_figures custom = core_figures({20, 30, 12, 32}, 0.9, 7.80);
    EXPECT_DOUBLE_EQ(custom.Alam, 64 * 52 - 2 * 12 * 32);
    EXPECT_DOUBLE_EQ(custom.m_fe, 2560 * 30 * 0.9 / 1000 * 7.80);
    EXPECT_DOUBLE_EQ(custom.Ap, (12 * 32 / 100.0) * (20 * 30 * 0.9 / 100.0));
}

TEST(CurrentDensity, FallsFromSmallCoresToLargeOnes)
{
    // About 5.3 A/mm2 on EI-30 and 2.6 on EI-150 x 50.
    const auto J_of = [](const char* name) {
        const Lamination& l = laminations()[*find_lamination(name)];
        return J_def(core_figures(lamination_core(l, l.a), 0.95, 7.70).Ap);
    };
    EXPECT_NEAR(J_of("EI-30"), 5.56169377, 1e-8);
    EXPECT_NEAR(J_of("EI-150"), 2.56862953, 1e-8);
    EXPECT_DOUBLE_EQ(J_def(1), 5.34);
}

struct Bracket_case {
    const char* steel;
    double at_60_hz;
};

TEST(Steels, ScaleTheirLossToSixtyHertzByTheirEddyShare)
{
    const Bracket_case cases[] = {{"M400-50A", 1.2528}, {"M6", 1.296}, {"M800-50A", 1.2480}};
    for (const Bracket_case& c : cases) {
        const Steel& steel = steels()[find_steel(c.steel).value()];
        EXPECT_DOUBLE_EQ(frequency_bracket(steel, 50), 1.0) << c.steel;
        EXPECT_NEAR(frequency_bracket(steel, 60), c.at_60_hz, 1e-12) << c.steel;
        EXPECT_NEAR(specific_loss(steel, 1.3, 60) / specific_loss(steel, 1.3, 50), c.at_60_hz, 1e-12)
            << c.steel;
    }
}

TEST(Steels, PassThroughTheirTwoLossPoints)
{
    for (const Steel& steel : steels()) {
        // With the building factor 1.15 on the sheet's figures.
        EXPECT_NEAR(specific_loss(steel, 1.0, 50), 1.15 * steel.P10, 1e-12) << steel.key;
        EXPECT_NEAR(specific_loss(steel, 1.5, 50), 1.15 * steel.P15, 1e-12) << steel.key;
        EXPECT_EQ(find_steel(steel.key), static_cast<std::size_t>(&steel - steels().data()));
    }
    EXPECT_EQ(find_steel("M400-50A"), 0u);  // the default's row
    EXPECT_FALSE(find_steel("M19"));
}

struct Thickness_case {
    double a;
    double thickness;
};

TEST(Bobbin, WallAndCheekGrowWithTheTongue)
{
    const Thickness_case cases[] = {
        {10, 0.7}, {12, 0.7}, {12.01, 0.8}, {20, 0.8}, {22, 1.0},
        {28, 1.0}, {32, 1.2}, {38, 1.2},    {40, 1.5}, {50, 1.5},
    };
    for (const Thickness_case& c : cases)
        EXPECT_EQ(bobbin_thickness(c.a), c.thickness) << c.a;
}

struct Film_case {
    double D;
    double t_il;
};

TEST(Bobbin, PutsFilmBetweenLayersOnlyAboveFiftyVoltsThickerUnderThickerWire)
{
    // A traverse of 10 mm: 300 turns are two layers or more of any of
    // these wires, 2000 V across them well over 50 V between layers.
    const Bobbin narrow{0.8, 0.8, 10, 50, 100};
    const Film_case cases[] = {
        {0.249, 0.025}, {0.25, 0.036}, {0.499, 0.036}, {0.5, 0.050},
        {0.999, 0.050}, {1.0, 0.075},  {1.67, 0.075},
    };
    for (const Film_case& c : cases) {
        const Winding winding{300, {1, 0, c.D, c.D, c.D, 1}, 2000, false};
        const Winding_layout layout = lay_out(narrow, std::span(&winding, 1), 75).windings[0];
        EXPECT_GE(layout.layers, 2) << c.D;
        EXPECT_EQ(layout.t_il, c.t_il) << c.D;
    }
    // 30 turns of 0.44 mm are two layers of 21 and 9: the layers see the
    // winding's whole voltage.
    struct Voltage_case {
        double V;
        double t_il;
    };
    const Voltage_case at_the_limit[] = {{49, 0}, {50, 0}, {50 + 1e-10, 0}, {50 + 1e-6, 0.036}};
    for (const Voltage_case& c : at_the_limit) {
        const Winding winding{30, {1, 0, 0.4, 0.44, 0.4, 1}, c.V, false};
        const Winding_layout layout = lay_out(narrow, std::span(&winding, 1), 75).windings[0];
        EXPECT_EQ(layout.layers, 2) << c.V;
        EXPECT_EQ(layout.t_il, c.t_il) << c.V;
    }
    const Winding one_layer{21, {1, 0, 0.4, 0.44, 0.4, 1}, 1000, false};
    EXPECT_EQ(lay_out(narrow, std::span(&one_layer, 1), 75).windings[0].t_il, 0.0);
}

}  // namespace

}  // namespace design
