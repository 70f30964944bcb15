// SPDX-License-Identifier: MIT
// read_number on arbitrary bytes, against strtod: every number read must
// be what strtod makes of exactly the bytes consumed (a semicolon before it
// read as white space, a decimal comma as a point), as a double and
// narrowed to float, but for one separator after it that may go with it,
// and must not be followed by a point or a comma and a digit; every read
// must consume input.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fail.hpp"
#include "reading/read_number.hpp"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_separator(char c) { return std::string_view(" \t\n\v\f\r;").find(c) != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Text_input in(bytes);
    for (;;) {
        const std::size_t start = size - in.buffered();
        const Answer answer = read_number(in);
        const std::size_t end = size - in.buffered();
        const std::string_view consumed = bytes.substr(start, end - start);
        switch (answer.kind) {
        case Answer::Kind::end:
            if (end != size)
                fail("ended before the end of input", consumed);
            return 0;
        case Answer::Kind::unreadable:
            if (consumed.empty() || (consumed.back() != '\n' && consumed.back() != '\r' && end != size))
                fail("unreadable text not discarded to the end of its line", consumed);
            break;
        case Answer::Kind::number: {
            // strtod skips the same white space, semicolons aside; the text
            // has no NUL inside a number, so a copy ends where the number
            // ends. A decimal comma must stand between digits; strtod reads
            // it as a point.
            // (A separator that went with it ends it: a number never ends
            // with one.)
            const std::size_t number_end = is_separator(consumed.back()) ? end - 1 : end;
            if (const std::string_view next = bytes.substr(number_end, 2);
                next.size() == 2 && (next[0] == '.' || next[0] == ',') && is_digit(next[1]))
                fail("a number glued to a point or comma and a digit taken",
                     bytes.substr(start, number_end + 2 - start));
            std::string text(consumed);
            for (char& c : text)
                if (c == ';')
                    c = ' ';
            if (const std::size_t comma = text.find(','); comma != std::string::npos) {
                if (comma == 0 || !is_digit(text[comma - 1]) || comma + 1 == text.size()
                    || !is_digit(text[comma + 1]))
                    fail("a comma not between digits taken as a point", consumed);
                text[comma] = '.';
            }
            char* parsed_end = nullptr;
            const double expected = std::strtod(text.c_str(), &parsed_end);
            // One separator after the number may go with it.
            const char* const text_end = text.c_str() + text.size();
            if (parsed_end != text_end && !(parsed_end + 1 == text_end && is_separator(consumed.back())))
                fail("consumed other than strtod's number", consumed);
            if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(answer.double_value))
                fail("double value differs from strtod's", consumed);
            if (std::bit_cast<std::uint32_t>(static_cast<float>(expected))
                != std::bit_cast<std::uint32_t>(answer.value))
                fail("value differs from strtod's", consumed);
            break;
        }
        }
    }
}
