// SPDX-License-Identifier: MIT
#include "dialogue/cycle.hpp"

#include <optional>
#include <string_view>

#include "calculation/core_figures.hpp"
#include "calculation/reports.hpp"
#include "dialogue/texts.hpp"
#include "reading/read_number.hpp"

namespace {

namespace text = dialogue_texts;

// Reads the answer to `prompt`, which is already on the screen; unreadable
// text is dropped and `prompt` written again. Empty when input has ended.
std::optional<float> read_answer(Input& in, Output& out, std::string_view prompt)
{
    for (;;) {
        const Answer answer = read_number(in);
        switch (answer.kind) {
        case Answer::Kind::number:
            return answer.value;
        case Answer::Kind::end:
            return std::nullopt;
        case Answer::Kind::unreadable:
            out.write(prompt);
            break;
        }
    }
}

// Writes `prompt` and reads the answer to it.
std::optional<float> ask(Input& in, Output& out, std::string_view prompt)
{
    out.write(prompt);
    return read_answer(in, out, prompt);
}

}  // namespace

bool run_cycle(Input& in, Output& out)
{
    out.write(text::greeting_and_menu);
    const std::optional<float> menu_option = read_answer(in, out, text::menu);
    if (!menu_option)
        return false;
    if (*menu_option >= 2) {
        out.write(text::rejection);
        return true;
    }
    // Any other answer below 2 (negative, fractional) writes nothing here.
    if (*menu_option == 0) {
        out.write(text::credits_and_help);
    }
    if (*menu_option == 1)
        out.write(text::area_prompt);

    // The help text ends with the area prompt, and a silent menu answer
    // writes none; either way an unreadable area asks with the prompt.
    const std::optional<float> area = read_answer(in, out, text::area_prompt);
    if (!area)
        return false;
    const float power = core_power(*area);

    const std::optional<float> turns_answer = ask(in, out, text::turns_question);
    if (!turns_answer)
        return false;
    out.write(text::after_turns_answer);
    if (*turns_answer >= 1) {
        write_power_report(out, power);
        return true;
    }

    // 0 asks for turns; so does any other answer below 1, and the input
    // voltage is then asked for as well, so no unread value is ever used.
    const std::optional<float> input_voltage = ask(in, out, text::input_voltage_prompt);
    if (!input_voltage)
        return false;
    const std::optional<float> output_voltage = ask(in, out, text::output_voltage_prompt);
    if (!output_voltage)
        return false;
    write_full_report(out, *area, power, *input_voltage, *output_voltage);
    return true;
}

void run_dialogue(Input& in, Output& out)
{
    while (run_cycle(in, out)) {
    }
    out.write(text::farewell);
}
