// SPDX-License-Identifier: MIT
// The design method's worked example, figure by figure: each as printed
// there, to the digits printed.
#include <cstdio>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "design_inputs.hpp"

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

}  // namespace

}  // namespace design
