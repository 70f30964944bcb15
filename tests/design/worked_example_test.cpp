// SPDX-License-Identifier: MIT
// The design method's worked examples, figure by figure: each as printed
// there, to the digits printed.
#include <cstdio>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "design_inputs.hpp"

#include "design/cores.hpp"
#include "design/steels.hpp"
#include "design/transformer.hpp"
#include "design/wires.hpp"

namespace design {

namespace {

struct Printed {
    const char* name;
    double value;
    const char* text;  // the figure as printed, which sets the digits compared
};

// `value` rounded to as many decimals as `text` has.
std::string as_printed(double value, const char* text)
{
    const std::string printed = text;
    const auto point = printed.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

void expect_printed(std::initializer_list<Printed> figures)
{
    for (const Printed& f : figures)
        EXPECT_EQ(as_printed(f.value, f.text), f.text) << f.name << " = " << f.value;
}

class WorkedExample : public testing::Test {
protected:
    void SetUp() override
    {
        const Design_result result = design_transformer(worked_example());
        ASSERT_FALSE(result.rejection);
        d = result.design;
    }

    const Winding_design& primary() const { return d.primary; }
    const Secondary_design& secondary() const { return d.secondaries[0]; }

    Transformer_design d{};
};

TEST_F(WorkedExample, CoreAndCurrentDensity)
{
    expect_printed({
        {"Ae", d.figures.Ae, "425.6"},
        {"Ap", d.figures.Ap, "8.1715"},
        {"J", d.J, "4.15016"},
        {"m_fe", d.figures.m_fe, "314.60"},
    });
}

TEST_F(WorkedExample, TurnsPerVoltPrimaryTurnsAndIronLoss)
{
    EXPECT_EQ(d.N1, 1872);
    expect_printed({
        {"tpv", d.tpv, "8.136173"},
        {"V1 tpv", d.N1_exact, "1871.3197"},
        {"B_act", d.B_act, "1.299528"},
        {"p", d.p, "3.39838"},
        {"P_fe", d.P_fe, "1.06914"},
        {"I_fe mA", d.I_fe * 1000, "4.6484"},
    });
    // Printed there as 2.110325, a slip in its sixth decimal: ln(4.00 /
    // 1.70) / ln 1.5 is 2.1103323, and the example's own p follows from it.
    expect_printed({{"n", loss_exponent(steels()[d.steel]), "2.110332"}});
}

TEST_F(WorkedExample, Bobbin)
{
    EXPECT_EQ(d.bobbin.tw, 0.8);
    EXPECT_EQ(d.bobbin.tc, 0.8);
    expect_printed({
        {"L", d.bobbin.L, "21.9"},
        {"R", d.bobbin.R, "6.45"},
        {"P0", d.bobbin.P0, "96.4"},
    });
}

TEST_F(WorkedExample, TwoPassesFromTheIdealRatio)
{
    EXPECT_EQ(d.iterations, 2);
    EXPECT_EQ(d.N2_history[0][0], 98);
    EXPECT_EQ(d.N2_history[1][0], 115);
    // The first pass's primary current, 98 / 1872 A and the iron's, takes
    // 0.140 mm. (Printed there as 0.057000 A and 0.13222 mm: 98 / 1872 +
    // 0.0046484 is 0.0569989, whose copper needs 0.132238 mm.)
    const auto first = select_wire(98.0 / 1872.0 + d.I_fe, d.J);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->d, 0.140);
    expect_printed(
        {{"first I1", 98.0 / 1872.0 + d.I_fe, "0.056999"}, {"first d_need", first->d_need, "0.13224"}});
    expect_printed({{"requirement", secondary().N_need, "114.8"}});
}

TEST_F(WorkedExample, Windings)
{
    EXPECT_EQ(secondary().winding.N, 115);
    EXPECT_EQ(secondary().winding.wire.n, 1);
    EXPECT_EQ(secondary().winding.wire.d, 0.560);
    EXPECT_EQ(secondary().winding.wire.D, 0.606);
    EXPECT_EQ(secondary().winding.layout.tpl, 34);
    EXPECT_EQ(secondary().winding.layout.layers, 4);
    EXPECT_EQ(secondary().winding.layout.t_il, 0.0);
    EXPECT_EQ(primary().wire.n, 1);
    EXPECT_EQ(primary().wire.d, 0.150);
    EXPECT_EQ(primary().wire.D, 0.171);
    EXPECT_EQ(primary().layout.tpl, 121);
    EXPECT_EQ(primary().layout.layers, 16);
    EXPECT_EQ(primary().layout.t_il, 0.0);
    expect_printed({
        {"secondary A", 1.0 / d.J, "0.240955"},
        {"secondary d_need", secondary().winding.wire.d_need, "0.55389"},
        {"primary I1", d.I1, "0.066080"},
        {"primary d_need", primary().wire.d_need, "0.14238"},
        {"primary U", primary().layout.U, "28.75"},
        {"primary b", primary().layout.b, "2.736"},
        {"secondary U", secondary().winding.layout.U, "7.1"},
        {"secondary b", secondary().winding.layout.b, "2.424"},
        {"primary MLT", primary().layout.MLT, "105.855"},
        {"secondary MLT", secondary().winding.layout.MLT, "124.723"},
        {"R1", primary().layout.R_hot, "235.13"},
        {"R1 at 20", primary().layout.R20, "193.34"},
        {"R2", secondary().winding.layout.R_hot, "1.2211"},
    });
}

TEST_F(WorkedExample, Fit)
{
    EXPECT_TRUE(d.fits);
    expect_printed({{"B_tot", d.B_tot, "5.951"}, {"margin", d.margin, "0.499"}});
}

TEST_F(WorkedExample, Performance)
{
    expect_printed({
        {"I1L", d.I1L, "0.061432"},
        {"V2 full load", secondary().V_fl, "12.0209"},
        {"V2 no load", secondary().V_nl, "14.1293"},
        {"regulation", secondary().regulation, "17.54"},
        {"P_cu", d.P_cu, "2.1084"},
        {"P_in", d.P_in, "15.198"},
        {"efficiency", d.eta * 100, "79.09"},
        {"primary wire", primary().layout.wire_to_buy, "198.46"},
        {"primary copper", primary().layout.copper_mass, "31.18"},
        {"secondary wire", secondary().winding.layout.wire_to_buy, "14.64"},
        {"secondary copper", secondary().winding.layout.copper_mass, "32.06"},
    });
    // Printed there as 0.115148, a slip in its last digit: (230 - 0.061432
    // * 235.128) / 1872 is 0.1151473.
    expect_printed({{"e", d.e, "0.115147"}});
}

TEST_F(WorkedExample, Temperature)
{
    expect_printed({
        {"At", d.temperature.At, "112.32"},
        {"psi", d.temperature.psi, "0.02829"},
        {"dT", d.temperature.dT, "23.7"},
    });
}

// What version 2 of the method adds to the same example: the sheet's
// figures and the laminations around EI-48.
TEST_F(WorkedExample, WindingSheet)
{
    expect_printed({
        {"primary build", primary().layout.build, "3.010"},
        {"secondary build", secondary().winding.layout.build, "2.666"},
        {"primary build after", primary().layout.build_after, "3.175"},
        {"secondary build after", secondary().winding.layout.build_after, "5.951"},
        {"primary 11 l", primary().order.tenths_exact, "2183.06"},
        {"secondary 11 l", secondary().winding.order.tenths_exact, "161.08"},
        {"primary mass before rounding", primary().order.buy_mass_exact, "34.31"},
        {"secondary mass before rounding", secondary().winding.order.buy_mass_exact, "35.47"},
    });
    EXPECT_EQ(primary().order.strand_length, 218.4);
    EXPECT_EQ(primary().order.buy_length, 218.4);
    EXPECT_EQ(primary().order.buy_mass, 35);
    EXPECT_EQ(secondary().winding.order.strand_length, 16.2);
    EXPECT_EQ(secondary().winding.order.buy_length, 16.2);
    EXPECT_EQ(secondary().winding.order.buy_mass, 36);
    EXPECT_EQ(secondary().tap_layer, 0);
    EXPECT_FALSE(secondary().dc);
    EXPECT_EQ(secondary().V_ac, 12);
    EXPECT_EQ(secondary().I_ac, 1);
}

// A lamination's row of the alternatives as the method prints it: "does
// not fit" with its margin, or its margin, efficiency (%), rise (K) and
// mass (g); or a rejection.
struct Printed_alternative {
    const char* lamination;
    double S;
    bool fits;
    const char* margin;
    const char* efficiency;
    const char* rise;
    const char* mass;
};

void expect_alternatives(const Design_result& result, std::initializer_list<Printed_alternative> rows)
{
    ASSERT_EQ(result.alternative_count, rows.size());
    std::size_t i = 0;
    for (const Printed_alternative& row : rows) {
        const Alternative& a = result.alternatives[i++];
        SCOPED_TRACE(row.lamination);
        EXPECT_STREQ(laminations()[a.lamination].name, row.lamination);
        EXPECT_EQ(a.S, row.S);
        EXPECT_FALSE(a.rejection);
        EXPECT_EQ(a.fits, row.fits);
        expect_printed({{"margin", a.margin, row.margin}});
        if (row.efficiency)
            expect_printed({{"efficiency", a.eta * 100, row.efficiency},
                            {"rise", a.dT, row.rise},
                            {"mass", a.mass, row.mass}});
    }
}

TEST(WorkedExampleAlternatives, FromEi42ToEi60SquareStacked)
{
    const Design_result result = design_transformer(worked_example());
    // It fits: nothing to make fit.
    EXPECT_FALSE(result.fit);
    expect_alternatives(result, {
                                    {"EI-42", 14, false, "-11.871", nullptr, nullptr, nullptr},
                                    {"EI-48", 16, false, "-3.758", nullptr, nullptr, nullptr},
                                    {"EI-54", 18, true, "0.268", "76.66", "25.80", "335.7"},
                                    {"EI-57", 19, true, "1.999", "77.74", "23.47", "372.0"},
                                    {"EI-60", 20, true, "2.686", "79.12", "20.49", "420.7"},
                                });
}

// The method's second example: 230 V 50 Hz to 24 V DC 2 A through a
// bridge and a capacitor, on EI-84 x 28.
class RectifiedExample : public testing::Test {
protected:
    void SetUp() override
    {
        result = design_transformer(rectified_example());
        ASSERT_FALSE(result.rejection);
        d = result.design;
    }

    const Winding_design& primary() const { return d.primary; }
    const Secondary_design& secondary() const { return d.secondaries[0]; }

    Design_result result{};
    Transformer_design d{};
};

TEST_F(RectifiedExample, TheWindingsAcRating)
{
    EXPECT_EQ(secondary().load, Load::bridge);
    expect_printed({
        {"V_ac", secondary().V_ac, "20.8"},
        {"I_ac", secondary().I_ac, "3.6"},
        {"V_ac I_ac", d.rated, "74.88"},
    });
    // A bridge winding has no tap unless one is asked for.
    EXPECT_EQ(secondary().tap, 0);
    EXPECT_EQ(secondary().tap_layer, 0);
}

TEST_F(RectifiedExample, CoreTurnsAndIronLoss)
{
    EXPECT_EQ(d.N1, 1070);
    EXPECT_EQ(d.bobbin.tw, 1.0);
    EXPECT_EQ(d.bobbin.tc, 1.0);
    expect_printed({
        {"Ae", d.figures.Ae, "744.8"},
        {"Ap", d.figures.Ap, "43.7942"},
        {"J", d.J, "3.39290"},
        {"tpv", d.tpv, "4.649241"},
        {"V1 tpv", d.N1_exact, "1069.3255"},
        {"B_act", d.B_act, "1.299181"},
        {"m_fe", d.figures.m_fe, "963.47"},
        {"p", d.p, "3.39647"},
        {"P_fe", d.P_fe, "3.27240"},
        {"I_fe mA", d.I_fe * 1000, "14.2278"},
        {"L", d.bobbin.L, "39.5"},
        {"R", d.bobbin.R, "12.25"},
        {"P0", d.bobbin.P0, "122.0"},
    });
}

TEST_F(RectifiedExample, TwoPassesFromTheIdealRatio)
{
    EXPECT_EQ(d.iterations, 2);
    EXPECT_EQ(d.N2_history[0][0], 97);
    EXPECT_EQ(d.N2_history[1][0], 108);
    // The first pass's primary current, 97 turns of 3.6 A over 1070 and
    // the iron's, takes 0.375 mm.
    const double first_I1 = 97 * 3.6 / 1070 + d.I_fe;
    const auto first = select_wire(first_I1, d.J);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->d, 0.375);
    expect_printed({{"first I1", first_I1, "0.340583"}, {"first d_need", first->d_need, "0.35750"}});
    expect_printed({{"requirement", secondary().N_need, "107.24"}});
}

TEST_F(RectifiedExample, Windings)
{
    EXPECT_EQ(secondary().winding.N, 108);
    EXPECT_EQ(secondary().winding.wire.n, 1);
    EXPECT_EQ(secondary().winding.wire.d, 1.180);
    EXPECT_EQ(secondary().winding.wire.D, 1.246);
    EXPECT_EQ(secondary().winding.layout.tpl, 30);
    EXPECT_EQ(secondary().winding.layout.layers, 4);
    EXPECT_EQ(secondary().winding.layout.t_il, 0.0);
    EXPECT_EQ(primary().wire.n, 1);
    EXPECT_EQ(primary().wire.d, 0.400);
    EXPECT_EQ(primary().wire.D, 0.439);
    EXPECT_EQ(primary().layout.tpl, 85);
    EXPECT_EQ(primary().layout.layers, 13);
    EXPECT_EQ(primary().layout.t_il, 0.0);
    expect_printed({
        {"secondary A", 3.6 / d.J, "1.061039"},
        {"secondary d_need", secondary().winding.wire.d_need, "1.16231"},
        {"secondary tpl exact", secondary().winding.layout.tpl_exact, "30.19"},
        {"I1L", d.I1L, "0.363364"},
        {"primary I1", d.I1, "0.377592"},
        {"primary d_need", primary().wire.d_need, "0.37643"},
        {"primary tpl exact", primary().layout.tpl_exact, "85.69"},
        {"primary U", primary().layout.U, "35.38"},
        {"primary b", primary().layout.b, "5.707"},
        {"secondary U", secondary().winding.layout.U, "11.61"},
        {"secondary b", secondary().winding.layout.b, "4.984"},
        {"primary MLT", primary().layout.MLT, "141.722"},
        {"secondary MLT", secondary().winding.layout.MLT, "179.704"},
        {"R1", primary().layout.R_hot, "25.3029"},
        {"R1 at 20", primary().layout.R20, "20.8057"},
        {"R2", secondary().winding.layout.R_hot, "0.372124"},
        {"R2 at 20", secondary().winding.layout.R20, "0.305985"},
    });
}

TEST_F(RectifiedExample, FitAndPerformance)
{
    EXPECT_TRUE(d.fits);
    expect_printed({
        {"B_tot", d.B_tot, "12.0351"},
        {"margin", d.margin, "0.2149"},
        {"e", d.e, "0.206361"},
        {"V2 full load", secondary().V_fl, "20.9473"},
        {"V2 no load", secondary().V_nl, "23.2150"},
        {"regulation", secondary().regulation, "10.83"},
        {"primary P_cu", d.primary_P_cu, "3.3408"},
        {"secondary P_cu", secondary().P_cu, "4.8227"},
        {"P_cu", d.P_cu, "8.1636"},
        {"P_in", d.P_in, "86.846"},
        {"P_out", d.P_out, "75.410"},
        {"efficiency", d.eta * 100, "86.83"},
    });
}

TEST_F(RectifiedExample, DcAtTheCapacitor)
{
    ASSERT_TRUE(secondary().dc);
    expect_printed({
        {"no load", secondary().dc->no_load, "30.831"},
        {"no load, mains 10 % high", secondary().dc->no_load_high, "34.114"},
        {"full load", secondary().dc->full_load, "24.184"},
    });
}

TEST_F(RectifiedExample, TemperatureWithoutAClass)
{
    expect_printed({
        {"At", d.temperature.At, "285.676"},
        {"psi", d.temperature.psi, "0.040031"},
        {"dT", d.temperature.dT, "31.54"},
        {"estimate", d.temperature.T_estimate, "56.54"},
    });
    // Version 1's warning, at 75 degrees C: not given.
    EXPECT_FALSE(d.warnings.hot);
    EXPECT_FALSE(d.warnings.above_class_limit);
    EXPECT_TRUE(d.insulation.assumed);
    EXPECT_STREQ(insulation_classes()[d.insulation.insulation_class].key, "A");
}

TEST_F(RectifiedExample, WindingSheet)
{
    expect_printed({
        {"primary build", primary().layout.build, "6.278"},
        {"secondary build", secondary().winding.layout.build, "5.482"},
        {"primary build after", primary().layout.build_after, "6.443"},
        {"secondary build after", secondary().winding.layout.build_after, "12.035"},
        {"primary per strand", primary().layout.l, "151.943"},
        {"secondary per strand", secondary().winding.layout.l, "19.708"},
        {"primary 11 l", primary().order.tenths_exact, "1671.37"},
        {"secondary 11 l", secondary().winding.order.tenths_exact, "216.79"},
        {"primary mass before rounding", primary().order.buy_mass_exact, "186.79"},
        {"secondary mass before rounding", secondary().winding.order.buy_mass_exact, "210.97"},
        {"primary exact need", primary().layout.copper_mass, "169.74"},
        {"secondary exact need", secondary().winding.layout.copper_mass, "191.60"},
    });
    EXPECT_EQ(primary().order.strand_length, 167.2);
    EXPECT_EQ(primary().order.buy_length, 167.2);
    EXPECT_EQ(primary().order.buy_mass, 187);
    EXPECT_EQ(secondary().winding.order.strand_length, 21.7);
    EXPECT_EQ(secondary().winding.order.buy_length, 21.7);
    EXPECT_EQ(secondary().winding.order.buy_mass, 211);
}

TEST_F(RectifiedExample, Alternatives)
{
    EXPECT_FALSE(result.fit);
    expect_alternatives(result, {
                                    {"EI-76.2", 25.4, false, "-3.920", "85.00", "38.80", "1135.9"},
                                    {"EI-84", 28, true, "0.215", "86.83", "31.54", "1324.8"},
                                    {"EI-96", 32, true, "4.769", "87.47", "25.83", "1743.1"},
                                    {"EI-105", 35, true, "8.762", "86.91", "24.81", "2144.9"},
                                    {"EI-114", 38, true, "10.448", "86.20", "23.07", "2672.5"},
                                });
}

TEST(RectifiedExampleOnTheAutomaticCore, IsOnEi84)
{
    Design_inputs in = rectified_example();
    in.core.kind = Core_kind::automatic;
    const Design_result result = design_transformer(in);
    ASSERT_FALSE(result.rejection);
    ASSERT_TRUE(result.design.lamination);
    EXPECT_STREQ(laminations()[*result.design.lamination].name, "EI-84");
    expect_printed({{"margin", result.design.margin, "0.2149"}});
    // The one before it misses by 3.920 mm.
    EXPECT_STREQ(laminations()[result.alternatives[0].lamination].name, "EI-76.2");
    expect_printed({{"EI-76.2 margin", result.alternatives[0].margin, "-3.920"}});
}

}  // namespace

}  // namespace design
