// SPDX-License-Identifier: MIT
#pragma once

// What the page's form is made of: fields, whose text the page writes in,
// and results, whose text it shows. Each has the name that the page knows
// it by. Figures are written with a decimal point; the page shows them
// with the reader's separator.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "reading/input.hpp"
#include "reading/read_number.hpp"

struct Field {
    explicit Field(std::string field_name) : name(std::move(field_name)) {}

    std::string name;
    std::string text;
    const char* message = "";  // why the text gives no value, or a warning about it; empty if neither
    bool invalid = false;      // the message says why there is no value
};

struct Result {
    enum class Kind { figure, sentence };

    explicit Result(std::string result_name, Kind result_kind = Kind::figure)
            : name(std::move(result_name)), kind(result_kind)
    {
    }

    std::string name;
    Kind kind;
    std::string text;  // the figure (or sentence), or empty when a field it needs gives no value
};

// One section of the form, in a module of its own: its fields and
// results, and what computes the one from the other. Each module defines
// it once (quick_form.cpp, design_form.cpp); form.cpp gives the page its
// entry points.
struct Form_part {
    std::span<Field* const> fields;
    std::span<Result* const> results;
    void (*calculate)();
};

Form_part form_part();

// What a text holds, read as the console reads an answer: nothing but
// white space (Kind::end), a number and nothing else, or what is not one
// number (Kind::unreadable): "3,5" is 3.5 and "1,000" is 1, but "5 cm2"
// and "3,5,1" are no number at all.
inline Answer only_number(std::string_view text)
{
    Text_input in(text);
    const Answer answer = read_number(in);
    if (answer.kind == Answer::Kind::number && read_number(in).kind != Answer::Kind::end)
        return {Answer::Kind::unreadable, 0.0f, 0.0};
    return answer;
}

// The field's value: the float that the console holds, or the double that
// it is narrowed from (`precision`), if its text is one number.
template <typename Number>
std::optional<Number> value_of(Field& field, Number Answer::*precision)
{
    field.message = "";
    field.invalid = false;
    const Answer answer = only_number(field.text);
    if (answer.kind == Answer::Kind::end)
        return std::nullopt;  // nothing typed yet: nothing to complain of
    if (answer.kind == Answer::Kind::unreadable) {
        field.message = "Escriba un solo número, como 5 o 3,5.";
        field.invalid = true;
        return std::nullopt;
    }
    return answer.*precision;
}

// The field says why it gives no value.
inline void refuse(Field& field, const char* message)
{
    field.message = message;
    field.invalid = true;
}
