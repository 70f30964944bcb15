// SPDX-License-Identifier: MIT
// Arbitrary bytes as standard input to the whole dialogue. Checks that it
// ends at end of input with the final line break, that it never cycles
// without consuming input, and that it writes only its own texts and
// figures written as printf writes them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/figure.hpp"
#include "calculation/report_texts.hpp"
#include "dialogue/cycle.hpp"
#include "dialogue/texts.hpp"
#include "fail.hpp"
#include "reading/input.hpp"

namespace {

constexpr std::string_view known_texts[] = {
    dialogue_texts::greeting,
    dialogue_texts::menu,
    dialogue_texts::rejection,
    dialogue_texts::credits,
    dialogue_texts::help,
    dialogue_texts::area_prompt,
    dialogue_texts::turns_question,
    dialogue_texts::after_turns_answer,
    dialogue_texts::input_voltage_prompt,
    dialogue_texts::output_voltage_prompt,
    dialogue_texts::farewell,
    report_texts::power_only.before,
    report_texts::power_only.after,
    report_texts::power.before,
    report_texts::power.after,
    report_texts::input_turns.before,
    report_texts::input_turns.after,
    report_texts::output_turns.before,
    report_texts::output_turns.after,
    report_texts::primary_current.before,
    report_texts::primary_current.after,
    report_texts::secondary_current.before,
    report_texts::secondary_current.after,
};

bool is_figure(std::string_view text)
{
    std::string_view magnitude = text;
    if (!magnitude.empty() && magnitude.front() == '-')
        magnitude.remove_prefix(1);
    if (magnitude == "Infinity" || magnitude == "NaN")
        return true;
    if (text.empty() || text.size() > 20)
        return false;
    // A finite figure reads back to a value that "%g" writes the same way.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%g", value);
    return end == copy.c_str() + copy.size() && copy == expected;
}

// Whether `text` is the dialogue's texts one after another (a write may
// join some that always go together); `pieces` gets them, in order.
bool split_into_texts(std::string_view text, std::vector<std::string_view>& pieces)
{
    if (text.empty())
        return true;
    for (std::string_view known : known_texts) {
        if (text.starts_with(known)) {
            pieces.push_back(known);
            if (split_into_texts(text.substr(known.size()), pieces))
                return true;
            pieces.pop_back();
        }
    }
    return false;
}

class Checking_output final : public Output {
public:
    void write(std::string_view text) override
    {
        std::vector<std::string_view> pieces;
        if (text.empty() || !split_into_texts(text, pieces))
            fail("not texts of the dialogue", text);
        for (std::string_view piece : pieces)
            greetings_ += piece == dialogue_texts::greeting;
        last_was_line_break_ = pieces.back() == dialogue_texts::farewell;
    }

    void write_figure(float value) override
    {
        const Figure figure = format_figure(value);
        if (!is_figure(figure.view()))
            fail("not a figure as printf writes it", figure.view());
        last_was_line_break_ = false;
    }

    std::size_t greetings_ = 0;
    bool last_was_line_break_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Text_input in(std::string_view(reinterpret_cast<const char*>(data), size));
    Checking_output out;
    run_dialogue(in, out);
    if (!out.last_was_line_break_)
        fail("did not end with a line break", "");
    // Every cycle but the last reads at least one answer, and every answer
    // consumes at least one byte.
    if (out.greetings_ > size + 1)
        fail("cycled without consuming input", "");
    return 0;
}
