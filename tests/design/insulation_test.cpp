// SPDX-License-Identifier: MIT
// The insulation class (M17): the limit it allows the winding estimate,
// and the warning that takes version 1's place when a class is given.
#include "design/insulation.hpp"

#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

#include "design_inputs.hpp"

#include "design/transformer.hpp"

namespace design {

namespace {

struct Class_case {
    const char* key;
    double thermal_class;
    double T_lim;
};

TEST(InsulationClasses, AllowTheClassLessTheHotSpotAllowance)
{
    const Class_case cases[] = {{"A", 105, 100}, {"E", 120, 115}, {"B", 130, 120}, {"F", 155, 140}};
    ASSERT_EQ(insulation_classes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Insulation_class& c = insulation_classes()[i];
        EXPECT_STREQ(c.key, cases[i].key);
        EXPECT_EQ(c.thermal_class, cases[i].thermal_class) << c.key;
        EXPECT_EQ(c.T_lim, cases[i].T_lim) << c.key;
        EXPECT_EQ(find_insulation_class(cases[i].key), i);
    }
    EXPECT_FALSE(find_insulation_class("H"));
    EXPECT_FALSE(find_insulation_class("a"));
}

TEST(InsulationClass, ReplacesVersionOnesWarningWhenGiven)
{
    // The worked example, estimated at 48.7 degrees C: above a winding
    // temperature of 40, below class A's 100.
    Design_inputs cool = worked_example();
    cool.T_winding = 40;
    const Transformer_design without = design_transformer(cool).design;
    EXPECT_TRUE(without.warnings.hot);
    EXPECT_FALSE(without.warnings.above_class_limit);
    EXPECT_TRUE(without.insulation.assumed);
    EXPECT_EQ(without.insulation.T_lim, 100);

    const Transformer_design with = design_transformer(with_class(cool, "A")).design;
    EXPECT_FALSE(with.warnings.hot);
    EXPECT_FALSE(with.warnings.above_class_limit);
    EXPECT_FALSE(with.insulation.assumed);

    // At 80 degrees C of ambient, 103.7: above class A's limit, within E's.
    Design_inputs hot = with_class(worked_example(), "A");
    hot.T_ambient = 80;
    const Transformer_design a = design_transformer(hot).design;
    EXPECT_NEAR(a.temperature.T_estimate, 103.672885, 1e-6);
    EXPECT_TRUE(a.warnings.above_class_limit);
    EXPECT_FALSE(a.warnings.hot);
    const Transformer_design e = design_transformer(with_class(hot, "E")).design;
    EXPECT_FALSE(e.warnings.above_class_limit);
    EXPECT_EQ(e.insulation.T_lim, 115);
    EXPECT_STREQ(insulation_classes()[e.insulation.insulation_class].key, "E");
}

TEST(InsulationClass, AllowsAnEstimateOnItsLimit)
{
    // An ambient that puts the worked example's estimate on class A's
    // 100 degrees C, a few units in the last place above it: on the limit,
    // not above it.
    const double dT = design_transformer(worked_example()).design.temperature.dT;
    Design_inputs in = with_class(worked_example(), "A");
    in.T_ambient = 100 - dT;
    while (!(in.T_ambient + dT > 100))
        in.T_ambient = std::nextafter(in.T_ambient, 200.0);
    const Transformer_design d = design_transformer(in).design;
    EXPECT_GT(d.temperature.T_estimate, 100);
    EXPECT_FALSE(d.warnings.above_class_limit) << d.temperature.T_estimate - 100;
    in.T_ambient += 1e-6;
    EXPECT_TRUE(design_transformer(in).design.warnings.above_class_limit);
}

}  // namespace

}  // namespace design
