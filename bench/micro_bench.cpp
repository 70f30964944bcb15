// SPDX-License-Identifier: MIT
// Micro-benchmarks of the hot paths of a batch run: reading answers,
// writing figures, and whole cycles of each kind into memory; and of the
// page's design, which must recompute within a frame.
#include <cstddef>
#include <iterator>
#include <string_view>

#include <benchmark/benchmark.h>

#include "calculation/figure.hpp"
#include "design/cores.hpp"
#include "design/on_core.hpp"
#include "design/transformer.hpp"
#include "dialogue/cycle.hpp"
#include "reading/read_number.hpp"

namespace {

// Counts what is written, and forgets it.
class Counting_output final : public Output {
public:
    void write(std::string_view text) override { bytes += text.size(); }
    std::size_t bytes = 0;
};

void read_answers(benchmark::State& state, std::string_view answers)
{
    for (auto _ : state) {
        Text_input in(answers);
        for (Answer a = read_number(in); a.kind != Answer::Kind::end; a = read_number(in))
            benchmark::DoNotOptimize(a.value);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(answers));
}
BENCHMARK_CAPTURE(read_answers, typical, std::string_view("1\n5\n0\n120\n12\n0\n10.5\n1\n230.25\n"));
BENCHMARK_CAPTURE(
    read_answers, long_digits,
    std::string_view("3.14159265358979323846264338327950288 2.718281828459045235360287471352662\n"));

void format_figures(benchmark::State& state)
{
    const float figures[] = {30.6122f, 900.96f, 90.096f, 0.255102f, 2.55102f, 15.0f, 1.22449e6f, 0.0122449f};
    for (auto _ : state)
        for (float f : figures)
            benchmark::DoNotOptimize(format_figure(f));
    state.SetItemsProcessed(state.iterations() * std::ssize(figures));
}
BENCHMARK(format_figures);

void cycle(benchmark::State& state, std::string_view answers)
{
    Counting_output out;
    for (auto _ : state) {
        Text_input in(answers);
        benchmark::DoNotOptimize(run_cycle(in, out));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(out.bytes));
}
BENCHMARK_CAPTURE(cycle, full_report, std::string_view("1\n5.5\n0\n120\n12\n"));
BENCHMARK_CAPTURE(cycle, power_report, std::string_view("1\n5.5\n1\n"));
BENCHMARK_CAPTURE(cycle, help_then_power_report, std::string_view("0\n5.5\n1\n"));
BENCHMARK_CAPTURE(cycle, rejected, std::string_view("2\n"));

// 230 V 50 Hz to `count` secondaries of `V` volts and `I` amperes each,
// every other input at its default.
design::Design_inputs load(std::size_t count, double V, double I, design::Core_kind kind,
                           const char* lamination, double S)
{
    design::Design_inputs in;
    in.V1 = 230;
    in.f = 50;
    for (; in.secondary_count < count; ++in.secondary_count)
        in.secondaries[in.secondary_count] = {V, I, false};
    in.core = {kind, *design::find_lamination(lamination), S, {}};
    return in;
}

// One design on one core, 12 V 1 A on EI-48 x 28: all of it, and as the
// automatic choice and the way to make it fit compare it.
void design_on_core(benchmark::State& state, design::Depth depth)
{
    const design::Design_inputs in = load(1, 12, 1, design::Core_kind::lamination, "EI-48", 28);
    const design::Core_geometry core = design::lamination_core(design::laminations()[in.core.lamination], 28);
    for (auto _ : state)
        benchmark::DoNotOptimize(design::design_on_core(in, core, in.core.lamination, depth));
}
BENCHMARK_CAPTURE(design_on_core, full, design::Depth::full);
BENCHMARK_CAPTURE(design_on_core, compared, design::Depth::compared);

// A recompute of the page: the design with the laminations around it, and
// the way to make it fit when it does not.
void transformer(benchmark::State& state, const design::Design_inputs& in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(design::design_transformer(in));
}
// 12 V 1 A: on EI-48 stacked 28 mm, and on the first lamination that fits
// (EI-54, after failing on every smaller one). 60 A: tried on every
// lamination, none holds its strands.
BENCHMARK_CAPTURE(transformer, lamination, load(1, 12, 1, design::Core_kind::lamination, "EI-48", 28));
BENCHMARK_CAPTURE(transformer, automatic, load(1, 12, 1, design::Core_kind::automatic, "EI-48", 28));
BENCHMARK_CAPTURE(transformer, automatic_none_fits,
                  load(1, 12, 60, design::Core_kind::automatic, "EI-48", 28));
// The worst scans: four secondaries of 36 V 6.25 A (900 VA). On EI-96 x 32
// they fit at no current density from 3.20 to 10 A/mm2 (137 steps, each
// designed in up to 15 passes) nor on any lamination (18 more designs).
// On the automatic core, none of the 18 fits.
BENCHMARK_CAPTURE(transformer, lamination_scanned_to_10,
                  load(4, 36, 6.25, design::Core_kind::lamination, "EI-96", 32));
BENCHMARK_CAPTURE(transformer, automatic_none_fits_four_secondaries,
                  load(4, 36, 6.25, design::Core_kind::automatic, "EI-48", 28));

}  // namespace

BENCHMARK_MAIN();
