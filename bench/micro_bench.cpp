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

// 230 V 50 Hz to 12 V 1 A: on EI-48 stacked 28 mm, and on the first
// lamination that fits (EI-54, after failing on every smaller one).
// Tried on every lamination: a load that none fits.
void transformer(benchmark::State& state, design::Core_kind kind, double current)
{
    design::Design_inputs in;
    in.V1 = 230;
    in.f = 50;
    in.secondaries[0] = {12, current, false};
    in.secondary_count = 1;
    in.core = {kind, *design::find_lamination("EI-48"), 28, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(design::design_transformer(in));
}
BENCHMARK_CAPTURE(transformer, lamination, design::Core_kind::lamination, 1.0);
BENCHMARK_CAPTURE(transformer, automatic, design::Core_kind::automatic, 1.0);
BENCHMARK_CAPTURE(transformer, automatic_none_fits, design::Core_kind::automatic, 60.0);

}  // namespace

BENCHMARK_MAIN();
