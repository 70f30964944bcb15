// SPDX-License-Identifier: MIT
// Every float, all 2^32 bit patterns, written as printf's "%g" writes it:
// the integer rounding's bounds are derived in figure.cpp, and this
// confirms them for every value. About 20 CPU-minutes, spread over all
// cores.
#include "calculation/figure.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t patterns = std::uint64_t{1} << 32;
constexpr std::uint64_t patterns_per_share = std::uint64_t{1} << 20;  // 4096 shares to hand out
constexpr std::size_t reported_at_most = 20;

struct Mismatch {
    std::uint32_t bits;
    std::string written;
    std::string expected;
};

// Checks the patterns from `first` on, `patterns_per_share` of them; the
// mismatches go into `found`.
void check_share(std::uint64_t first, std::vector<Mismatch>& found)
{
    for (std::uint64_t pattern = first; pattern < first + patterns_per_share; ++pattern) {
        const auto bits = static_cast<std::uint32_t>(pattern);
        const float value = std::bit_cast<float>(bits);
        char printed[32];
        std::string_view expected;
        if (std::isnan(value)) {
            expected = std::signbit(value) ? "-NaN" : "NaN";
        } else if (std::isinf(value)) {
            expected = std::signbit(value) ? "-Infinity" : "Infinity";
        } else {
            const int size = std::snprintf(printed, sizeof printed, "%g", double(value));
            expected = std::string_view(printed, static_cast<std::size_t>(size));
        }
        const Figure figure = format_figure(value);
        if (figure.view() != expected && found.size() < reported_at_most)
            found.push_back({bits, std::string(figure.view()), std::string(expected)});
    }
}

TEST(FormatFigure, AgreesWithPrintfOnEveryFloat)
{
    std::atomic<std::uint64_t> next_share{0};
    std::mutex found_lock;
    std::vector<Mismatch> found;
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            std::vector<Mismatch> own;
            for (std::uint64_t first; (first = next_share.fetch_add(patterns_per_share)) < patterns;)
                check_share(first, own);
            const std::lock_guard<std::mutex> hold(found_lock);
            found.insert(found.end(), own.begin(), own.end());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::ranges::sort(found, {}, &Mismatch::bits);
    std::ostringstream report;
    for (std::size_t i = 0; i < std::min(found.size(), reported_at_most); ++i)
        report << "bits " << found[i].bits << ": \"" << found[i].written << "\" instead of \""
               << found[i].expected << "\"\n";
    EXPECT_TRUE(found.empty()) << report.str();
}

}  // namespace
