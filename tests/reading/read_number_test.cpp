// SPDX-License-Identifier: MIT
#include "reading/read_number.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "float_bits.hpp"

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();

// One expected result of read_number; `unreadable` marks discarded text.
struct Token {
    bool unreadable;
    float value;
};
constexpr Token unreadable{true, 0.0f};
Token number(float value) { return {false, value}; }

// Reads everything, as the dialogue would, until input ends.
std::vector<Token> read_all(std::string_view input)
{
    Text_input in(input);
    std::vector<Token> tokens;
    for (Answer a = read_number(in); a.kind != Answer::Kind::end; a = read_number(in))
        tokens.push_back({a.kind == Answer::Kind::unreadable, a.value});
    return tokens;
}

std::string describe(const std::vector<Token>& tokens)
{
    std::string text;
    for (const Token& t : tokens) {
        char item[48];
        std::snprintf(item, sizeof item, t.unreadable ? "[unreadable] " : "%a ", double(t.value));
        text += item;
    }
    return text;
}

// Values are compared bit for bit, so -0 differs from 0.
bool same(const std::vector<Token>& a, const std::vector<Token>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].unreadable != b[i].unreadable || float_bits(a[i].value) != float_bits(b[i].value))
            return false;
    return true;
}

struct Read_case {
    std::string input;
    std::vector<Token> expected;
};

void check(const std::vector<Read_case>& cases)
{
    for (const Read_case& c : cases) {
        const std::vector<Token> got = read_all(c.input);
        EXPECT_TRUE(same(got, c.expected)) << "input \"" << c.input.substr(0, 60) << "\"\n  got      "
                                           << describe(got) << "\n  expected " << describe(c.expected);
    }
}

TEST(ReadNumber, AcceptsTheDecimalForms)
{
    check({
        {"0.1 1e1 100000 -0", {number(0.1f), number(10), number(100000), number(-0.0f)}},
        {"+5 -5 .5 5. -.5 +.5e1", {number(5), number(-5), number(0.5f), number(5), number(-0.5f), number(5)}},
        {"1E5 1e-2 1e+2 2.5E-1", {number(1e5f), number(0.01f), number(100), number(0.25f)}},
        {"1.e3 0000000001 -0.0", {number(1000), number(1), number(-0.0f)}},
        {"", {}},
        {" \t\n\v\f\r ", {}},
    });
}

TEST(ReadNumber, LeavesWhatFollowsForTheNextRead)
{
    check({
        {"1 5 1\n", {number(1), number(5), number(1)}},
        {"1.5 .3", {number(1.5f), number(0.3f)}},
        {"5x\n7", {number(5), unreadable, number(7)}},
        {"1\r\n2\r\n", {number(1), number(2)}},
        // An exponent mark without digits is not part of the number.
        {"1e\n7", {number(1), unreadable, number(7)}},
        {"1e+\n7", {number(1), unreadable, number(7)}},
        {"1e-x\n7", {number(1), unreadable, number(7)}},
        {"1e 2\n7", {number(1), unreadable, number(7)}},
        {"0x10\n", {number(0), unreadable}},
    });
}

TEST(ReadNumber, DiscardsUnreadableTextToTheEndOfItsLine)
{
    check({
        {"abc 5\n6", {unreadable, number(6)}},
        {"inf\nnan\n-inf\n8", {unreadable, unreadable, unreadable, number(8)}},
        {"-\n+\n.\n+.\n-.e5\n9", {unreadable, unreadable, unreadable, unreadable, unreadable, number(9)}},
        {"- 5\n--5\n9", {unreadable, unreadable, number(9)}},
        {"x", {unreadable}},
        {"x\r\n9", {unreadable, number(9)}},
        // A CR alone ends a line too (old Mac files, a terminal in raw mode).
        {"uno\r1\r5\r", {unreadable, number(1), number(5)}},
        {"x\ry\n9", {unreadable, unreadable, number(9)}},
    });
}

// A spreadsheet row saved where the comma is the decimal separator.
TEST(ReadNumber, SeparatesAnswersBySemicolons)
{
    check({
        {"1;5;0;120;12", {number(1), number(5), number(0), number(120), number(12)}},
        {"1;3,5;0;220;12\n", {number(1), number(3.5f), number(0), number(220), number(12)}},
        {";; 5 ;\n;", {number(5)}},
        {"5;x\n7", {number(5), unreadable, number(7)}},
        {"x;5\n7", {unreadable, number(7)}},  // the rest of the line goes with the text
    });
}

// A comma between digits, where a point could stand, is a decimal point;
// any other comma is not part of the number.
TEST(ReadNumber, TakesADecimalCommaBetweenDigits)
{
    check({
        {"3,5 7,25 2,5e1 -0,5 +1,5", {number(3.5f), number(7.25f), number(25), number(-0.5f), number(1.5f)}},
        {"1,000\n", {number(1)}},                        // no thousands separators
        {"1,00000005960464489", {number(1.00000012f)}},  // the same rounding as with a point
        {"3,\n4", {number(3), unreadable, number(4)}},
        {",5\n4", {unreadable, number(4)}},
        {"-,5\n4", {unreadable, number(4)}},
        {"3,,5\n4", {number(3), unreadable, number(4)}},
        {"3,e5\n4", {number(3), unreadable, number(4)}},
        {"3 ,5\n4", {number(3), unreadable, number(4)}},
    });
}

// A number glued to a second point or comma and a digit is no number that
// anyone meant (a version, a thousands separator, a typo): taking its first
// part would answer this question, and the rest the next one, wrongly.
TEST(ReadNumber, DiscardsANumberGluedToASecondPointOrComma)
{
    check({
        {"120.5.1\n7", {unreadable, number(7)}},
        {"1.000,5\n7", {unreadable, number(7)}},
        {"1,000.5\n7", {unreadable, number(7)}},
        {"1.000.000\n7", {unreadable, number(7)}},
        {"3,5,1\n7", {unreadable, number(7)}},
        {"3.5,1\n7", {unreadable, number(7)}},
        {"2.5e1.5\n7", {unreadable, number(7)}},
        {"2e1,5\n7", {unreadable, number(7)}},
        {"3..5\n7", {unreadable, number(7)}},
        {"120.5.1 5\n7", {unreadable, number(7)}},  // with the rest of its line
        {"1.5.3", {unreadable}},
        // Without a digit after it, the point or comma is what follows.
        {"1.5.\n7", {number(1.5f), unreadable, number(7)}},
        {"1.5,x\n7", {number(1.5f), unreadable, number(7)}},
        {"1,000\n", {number(1)}},
    });
}

TEST(ReadNumber, SaturatesBeyondTheFloatRange)
{
    check({
        {"1e40 -1e40 1e400 -1e400", {number(inf), number(-inf), number(inf), number(-inf)}},
        {"1e-50 -1e-50 1e-400 -1e-400", {number(0.0f), number(-0.0f), number(0.0f), number(-0.0f)}},
        {"3.4028235e38 3.4028236e38", {number(std::numeric_limits<float>::max()), number(inf)}},
        {"1.4e-45 7e-46", {number(std::numeric_limits<float>::denorm_min()), number(0.0f)}},
        {"0e999999999999 -0e-99", {number(0.0f), number(-0.0f)}},
    });
}

// The text is rounded to double, then to float: not straight to float.
TEST(ReadNumber, RoundsToDoubleThenToFloat)
{
    check({
        // strtof would give 1.99999988 (and a menu answer below 2).
        {"1.9999999403953552246", {number(2.0f)}},
        // Just above the midpoint between 1 and the next float, but within
        // half a double's step of it: ties to even, so 1.
        {"1.00000005960464477539062500000000001", {number(1.0f)}},
        {"1.0000000596046448", {number(1.0f)}},
        {"1.00000005960464489", {number(1.00000012f)}},
    });
}

// The double that the float is narrowed from, for figures that need more
// than a float holds.
struct Double_case {
    std::string input;
    double value;
};

TEST(ReadNumber, GivesTheDoubleThatTheFloatIsNarrowedFrom)
{
    // More digits than are kept, and an exponent of five characters: the
    // longest text that the hard cases hand to the library, every byte of
    // it read. (1.1e-201 is far below the floats: only the double shows it.)
    const std::string longest = std::string(850, '1') + "e-1050";
    const Double_case cases[] = {
        {longest, std::strtod(longest.c_str(), nullptr)},
        {"1.2", 1.2},
        {"1,1", 1.1},
        {"0.8", 0.8},
        {"-0", -0.0},
        {"1e39", 1e39},      // beyond the floats: infinite as a float
        {"1e-320", 1e-320},  // below them: 0 as a float
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e-400", -0.0},
        {"1.9999999403953552246", 1.9999999403953552246},  // 2 as a float
        {"9007199254740993", 9007199254740992.0},          // 2^53 + 1 ties to even
        {"9007199254740993.000000000000000000001", 9007199254740994.0},
    };
    for (const Double_case& c : cases) {
        Text_input in(c.input);
        const Answer answer = read_number(in);
        ASSERT_EQ(answer.kind, Answer::Kind::number) << c.input;
        EXPECT_EQ(double_bits(answer.double_value), double_bits(c.value)) << c.input;
        EXPECT_EQ(float_bits(answer.value), float_bits(static_cast<float>(c.value))) << c.input;
    }
}

// Where the doubles end, on either side of the halfway points: the largest
// and infinity, the smallest subnormal and zero, the last subnormal and the
// first normal number; strtod as the reference.
TEST(ReadNumber, RoundsAtTheEdgesOfTheDoubles)
{
    for (const char* text : {
             "1.7976931348623157e308",
             "1.7976931348623158e308",
             "1.7976931348623159e308",
             // 2^1024 - 2^970, halfway from the largest to 2^1024: infinity
             "17976931348623158079372897140530341507993413271003782693617377898044496829276475"
             "09466490179775872070963302864166928879109465555478519404026306574886715058206819"
             "08902000708383676273854845817711531764475730270069855571366959622842914819860834"
             "936475292719074168444365510704342711559699508093042880177904174497792",
             "4.9406564584124654e-324",
             "2.4703282292062327e-324",
             "2.4703282292062328e-324",
             "2.2250738585072011e-308",
             "2.2250738585072012e-308",
             "2.2250738585072014e-308",
         }) {
        const Double_case c{text, std::strtod(text, nullptr)};
        Text_input in(c.input);
        const Answer answer = read_number(in);
        ASSERT_EQ(answer.kind, Answer::Kind::number) << c.input;
        EXPECT_EQ(double_bits(answer.double_value), double_bits(c.value)) << c.input;
    }
}

// The pieces one after another. (Plain "literal" + std::string trips a
// false -Wrestrict alarm of GCC 12 at -O3.)
template <class... Pieces>
std::string join(const Pieces&... pieces)
{
    std::string text;
    (text.append(pieces), ...);
    return text;
}

TEST(ReadNumber, ReadsLongTokensExactly)
{
    const std::size_t n = 20000;
    const std::string zeros(n, '0');
    // The exact midpoint between two doubles, both of which round to float
    // ties: only a non-zero digit 20000 places on decides between 1 and
    // the next float.
    const std::string midpoint = "1.00000005960464488641292746251565404236316680908203125";
    // The same digits as one integer, brought back by the exponent: its
    // digits past the 800 kept are integer digits, and decide as well.
    const std::string midpoint_digits = "100000005960464488641292746251565404236316680908203125";
    const auto back = [&](std::size_t digits) { return "e-" + std::to_string(digits - 1); };
    check({
        {join(zeros, "5"), {number(5)}},
        {join("0.", zeros, "5e20001"), {number(5)}},
        {join("1", zeros, "e-20000"), {number(1)}},
        {join("1.", zeros, "1"), {number(1)}},
        {midpoint, {number(1.0f)}},
        {join(midpoint, zeros, "1"), {number(1.00000012f)}},
        {join(midpoint, zeros), {number(1.0f)}},
        {join(midpoint_digits, zeros, "1", back(midpoint_digits.size() + n + 1)), {number(1.00000012f)}},
        {join(midpoint_digits, zeros, back(midpoint_digits.size() + n)), {number(1.0f)}},
        {join("1e", zeros, "1"), {number(10)}},
        {join("1e", std::string(n, '9'), " 1e-", std::string(n, '9')), {number(inf), number(0.0f)}},
        {std::string(n, '9'), {number(inf)}},
        {join("-0.", zeros, "1"), {number(-0.0f)}},
        {join(std::string(5 * n, 'x'), " 1\n7"), {unreadable, number(7)}},
    });
}

// strtod, then a cast, is the reference for any number in the grammar:
// strtod's double for the double, the cast for the float.
TEST(ReadNumber, AgreesWithStrtodOnRandomNumbers)
{
    std::mt19937_64 random(20261222);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        if (pick(0, 1))
            text += "+-"[pick(0, 1)];
        const int digits = pick(1, i % 10 == 0 ? 60 : 12);
        const int point = pick(-1, digits);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + pick(0, 9));
        }
        if (pick(0, 1))
            text.append("e").append(std::to_string(pick(-60, 60)));
        const double expected = std::strtod(text.c_str(), nullptr);
        check({{text, {number(static_cast<float>(expected))}}});
        Text_input in(text);
        ASSERT_EQ(double_bits(read_number(in).double_value), double_bits(expected)) << text;
    }
}

}  // namespace
