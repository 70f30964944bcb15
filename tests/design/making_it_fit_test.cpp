// SPDX-License-Identifier: MIT
// Making it fit (M18): for a given core that does not fit, the smallest
// lamination that does and the current density at which this core does;
// for every design, the laminations around it; and the decisions of those
// other designs nearest their boundaries.
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "design_inputs.hpp"
#include "tolerance.hpp"

#include "design/cores.hpp"
#include "design/transformer.hpp"

namespace design {

namespace {

struct Fit_case {
    const char* name;
    Design_inputs inputs;
    std::optional<Rejection_reason> rejection;  // on the given core
    double margin;                              // on the given core, without a rejection
    const char* lamination;                     // (a), or none
    double lamination_margin;
    int k;  // (b), or 0 for none
    double margin_at_J_fit = 0;
    double dT = 0;
    double T_estimate = 0;
    bool above_limit = false;
};

Design_inputs with_J(Design_inputs in, double J)
{
    in.J = J;
    return in;
}

TEST(MakingItFit, GivesTheLaminationAndTheCurrentDensityThatFit)
{
    const Fit_case cases[] = {
        // 36 V 3 A centre-tapped on a salvaged core with a tongue of 28,
        // stacked 35, in a window of 14 x 42.
        {"a salvaged core", custom(28, 35, 14, 42, 230, 50, {{36, 3, true}}), std::nullopt, -1.3878, "EI-96",
         2.8564, 77, 0.4954, 40.0667907, 65.0667907, false},
        // Fits at 8.75 A/mm2 but then runs at 103 degrees C, above class
        // A's 100 (assumed), within class B's 120.
        {"hot at that density", on("EI-54", 25, 230, 50, {{30, 1, false}}), std::nullopt, -5.3947, "EI-66",
         0.01, 175, 0.3803, 78.0475230, 103.047523, true},
        {"hot at that density, class B", with_class(on("EI-54", 25, 230, 50, {{30, 1, false}}), "B"),
         std::nullopt, -5.3947, "EI-66", 0.01, 175, 0.3803, 78.0475230, 103.047523, false},
        {"no density up to 10 A/mm2", on("EI-48", 28, 230, 50, {{12, 2, false}}), std::nullopt, -4.3113,
         "EI-66", 1.0319, 0},
        // At 10 A/mm2 already: no step above it to try.
        {"10 A/mm2 given", with_J(on("EI-48", 28, 230, 50, {{12, 2, false}}), 10), std::nullopt, -0.0026,
         "EI-57", 1.1036, 0},
        // Rejected on the given core (0.4 mm of traverse): still the way
        // to make it fit.
        {"no turn in a layer", custom(20, 20, 10, 2.5, 230, 50, {{12, 2, false}}),
         Rejection_reason::no_turn_fits_a_layer, 0, "EI-66", 1.0319, 0},
        // 900 W: beyond the lamination table and beyond this core.
        {"nothing fits", custom(20, 20, 10, 30, 230, 50, {{36, 25, false}}),
         Rejection_reason::resistive_drop_too_large, 0, nullptr, 0, 0},
    };
    for (const Fit_case& c : cases) {
        SCOPED_TRACE(c.name);
        const Design_result result = design_transformer(c.inputs);
        if (c.rejection) {
            ASSERT_TRUE(result.rejection);
            EXPECT_EQ(result.rejection->reason, *c.rejection);
        } else {
            ASSERT_FALSE(result.rejection);
            EXPECT_FALSE(result.design.fits);
            expect_close(result.design.margin, c.margin, "margin");
        }
        ASSERT_TRUE(result.fit);
        const Making_it_fit& fit = *result.fit;
        if (c.lamination) {
            ASSERT_TRUE(fit.lamination);
            EXPECT_STREQ(laminations()[fit.lamination->lamination].name, c.lamination);
            EXPECT_EQ(fit.lamination->S, laminations()[fit.lamination->lamination].a);
            expect_close(fit.lamination->margin, c.lamination_margin, "the lamination's margin");
        } else {
            EXPECT_FALSE(fit.lamination);
        }
        if (c.k != 0) {
            ASSERT_TRUE(fit.current_density);
            const Fit_current_density& J = *fit.current_density;
            EXPECT_EQ(J.k, c.k);
            EXPECT_EQ(J.J, c.k / 20.0);
            expect_close(J.margin, c.margin_at_J_fit, "margin at J_fit");
            expect_close(J.dT, c.dT, "rise at J_fit");
            expect_close(J.T_estimate, c.T_estimate, "estimate at J_fit");
            EXPECT_EQ(J.above_limit, c.above_limit);
        } else {
            EXPECT_FALSE(fit.current_density);
        }
    }
}

struct Rows_case {
    const char* name;
    Design_inputs inputs;
    std::vector<const char*> laminations;
};

TEST(Alternatives, RunFromTheLaminationBeforeTheDesignsToThreeAfter)
{
    const Rows_case cases[] = {
        {"a custom tongue below EI-30's",
         custom(9, 10, 5, 15, 230, 50, {{9, 0.05, false}}),
         {"EI-30", "EI-33", "EI-39", "EI-42"}},
        // A hair under 20 mm is EI-60's tongue.
        {"a custom tongue of 20 mm",
         custom(19.9999999995, 20, 10, 30, 230, 50, {{12, 1, false}}),
         {"EI-57", "EI-60", "EI-66", "EI-75", "EI-76.2"}},
        {"the last lamination", on("EI-150", 50, 230, 50, {{12, 30, false}}), {"EI-133.2", "EI-150"}},
        {"the one before",
         on("EI-133.2", 44.4, 230, 50, {{12, 30, false}}),
         {"EI-120", "EI-133.2", "EI-150"}},
        {"the automatic core's choice, EI-54",
         automatic(230, 50, {{12, 1, false}}),
         {"EI-48", "EI-54", "EI-57", "EI-60", "EI-66"}},
        {"the automatic core, finding none", automatic(230, 50, {{24, 30, false}}), {}},
        {"a design rejected on its core",
         custom(20, 20, 10, 2.5, 230, 50, {{12, 2, false}}),
         {"EI-57", "EI-60", "EI-66", "EI-75", "EI-76.2"}},
    };
    for (const Rows_case& c : cases) {
        SCOPED_TRACE(c.name);
        const Design_result result = design_transformer(c.inputs);
        ASSERT_EQ(result.alternative_count, c.laminations.size());
        for (std::size_t i = 0; i < c.laminations.size(); ++i) {
            const Alternative& row = result.alternatives[i];
            EXPECT_STREQ(laminations()[row.lamination].name, c.laminations[i]);
            EXPECT_EQ(row.S, laminations()[row.lamination].a);
        }
    }
}

TEST(Alternatives, GiveARejectedLaminationsReason)
{
    // 12 V 2 A: on EI-42 x 14 the secondary loses its voltage in its own
    // resistance; EI-48 x 16 is designed, and does not fit.
    const Design_result result = design_transformer(on("EI-48", 28, 230, 50, {{12, 2, false}}));
    ASSERT_EQ(result.alternative_count, 5u);
    const Alternative& ei42 = result.alternatives[0];
    EXPECT_STREQ(laminations()[ei42.lamination].name, "EI-42");
    ASSERT_TRUE(ei42.rejection);
    EXPECT_EQ(ei42.rejection->reason, Rejection_reason::resistive_drop_too_large);
    EXPECT_EQ(ei42.rejection->winding, 1u);
    EXPECT_FALSE(ei42.fits);
    const Alternative& ei48 = result.alternatives[1];
    EXPECT_FALSE(ei48.rejection);
    EXPECT_FALSE(ei48.fits);
    expect_close(ei48.margin, -15.2585, "EI-48's margin");
    expect_close(ei48.eta, 0.652375953, "EI-48's efficiency");
    expect_close(ei48.dT, 60.0681157, "EI-48's rise");
    expect_close(ei48.mass, 506.710941, "EI-48's mass");
}

TEST(NearestAll, CountsTheFitOfTheOtherDesigns)
{
    // With a bobbin wall of 1.0681 mm, EI-54 x 18 builds exactly its room
    // for the worked example's load (a margin of -8.9e-16 mm in floating
    // point, which fits): the nearest decision of all, before the primary's
    // 35.0017 g rounded up to 36 and its 2227.23 tenths of a metre to 2228.
    Design_inputs in = worked_example();
    in.bobbin_wall = 1.0681;
    const Design_result result = design_transformer(in);
    ASSERT_FALSE(result.rejection);
    ASSERT_EQ(result.alternative_count, 5u);
    const Alternative& ei54 = result.alternatives[2];
    EXPECT_STREQ(laminations()[ei54.lamination].name, "EI-54");
    EXPECT_TRUE(ei54.fits);
    EXPECT_LT(ei54.margin, 0);

    ASSERT_EQ(result.nearest_all_count, 3u);
    const Decision& fit = result.nearest_all[0];
    EXPECT_EQ(fit.kind, Decision_kind::fit);
    EXPECT_EQ(fit.run, Design_run::lamination);
    EXPECT_EQ(fit.run_index, *find_lamination("EI-54"));
    expect_close(fit.value, 7.1819, "EI-54's build");
    expect_close(fit.boundary, 7.1819, "EI-54's room");
    const Decision& mass = result.nearest_all[1];
    EXPECT_EQ(mass.kind, Decision_kind::buy_mass);
    EXPECT_EQ(mass.run, Design_run::this_design);
    EXPECT_EQ(mass.winding, 0u);
    expect_close(mass.value, 35.0017168, "the primary's mass");
    EXPECT_EQ(mass.boundary, 35);
    const Decision& length = result.nearest_all[2];
    EXPECT_EQ(length.kind, Decision_kind::strand_length);
    EXPECT_EQ(length.winding, 0u);
    expect_close(length.value, 2227.23059, "the primary's tenths");
    EXPECT_EQ(length.boundary, 2227);
    // The design's own first list keeps version 1's decisions.
    EXPECT_EQ(result.design.nearest[0].kind, Decision_kind::primary_turns);
}

}  // namespace

}  // namespace design
