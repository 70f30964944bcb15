// SPDX-License-Identifier: MIT
// The page's quick form: the text of each field in, the console's figure
// text of each result out, read and computed by the dialogue's own number
// reader and formulas (never its console). The page knows the fields and
// the results only by the names given here, so that more of them need no
// change there: a field or a result is a name and a line below.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include <emscripten.h>

#include "calculation/core_figures.hpp"
#include "calculation/figure.hpp"
#include "dialogue/input.hpp"
#include "dialogue/read_number.hpp"

namespace {

struct Field {
    explicit Field(const char* field_name) : name(field_name) {}

    const char* name;
    std::string text;
    const char* message = "";  // why the text gives no value; empty if it does, or is empty
};

struct Result {
    explicit Result(const char* result_name) : name(result_name) {}

    const char* name;
    std::string text;  // the figure, or empty when a field it needs gives no value
};

Field area{"area"};
Field input_voltage{"input_voltage"};
Field output_voltage{"output_voltage"};
constexpr std::array fields{&area, &input_voltage, &output_voltage};

Result power{"power"};
Result input_turns{"input_turns"};
Result output_turns{"output_turns"};
Result primary_current{"primary_current"};
Result secondary_current{"secondary_current"};
constexpr std::array results{&power, &input_turns, &output_turns, &primary_current, &secondary_current};

// The field's value, read as the console reads an answer. It holds one only
// if the number is all there is, white space aside: "3,5" is 3.5 and
// "1,000" is 1, but "5 cm2" and "3,5,1" are no value at all.
std::optional<float> value_of(Field& field)
{
    field.message = "";
    Text_input in(field.text);
    const Answer answer = read_number(in);
    if (answer.kind == Answer::Kind::end)
        return std::nullopt;  // nothing typed yet: nothing to complain of
    if (answer.kind == Answer::Kind::unreadable || read_number(in).kind != Answer::Kind::end) {
        field.message = "Escriba un solo número, como 5 o 3,5.";
        return std::nullopt;
    }
    return answer.value;
}

// `formula` of the values, when every one of them is given.
template <typename... Values>
std::optional<float> figure(float (*formula)(Values...), const std::optional<Values>&... values)
{
    if ((values && ...))
        return formula(*values...);
    return std::nullopt;
}

void show(Result& result, std::optional<float> value)
{
    result.text = value ? format_figure(*value).view() : "";
}

void calculate()
{
    std::optional<float> area_value = value_of(area);
    // The console computes with any area; the form says that none but a
    // positive one describes a core.
    if (area_value && !(*area_value > 0)) {
        area.message = "El área tiene que ser mayor que cero.";
        area_value.reset();
    }
    const std::optional<float> input = value_of(input_voltage);
    const std::optional<float> output = value_of(output_voltage);
    const std::optional<float> power_value = figure(core_power, area_value);

    show(power, power_value);
    show(input_turns, figure(winding_turns, input, area_value));
    show(output_turns, figure(winding_turns, output, area_value));
    show(primary_current, figure(winding_current, power_value, input));
    show(secondary_current, figure(winding_current, power_value, output));
}

}  // namespace

// What the page calls. Names and texts are NUL-terminated UTF-8; an index
// past the last field or result gives a null name.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* form_field_name(std::size_t field)
{
    return field < fields.size() ? fields[field]->name : nullptr;
}

// Room for `size` bytes of the field's text, which the page writes there.
EMSCRIPTEN_KEEPALIVE char* form_field_text(std::size_t field, std::size_t size)
{
    if (field >= fields.size())
        return nullptr;
    fields[field]->text.resize(size);
    return fields[field]->text.data();
}

// Reads every field and computes every result from them.
EMSCRIPTEN_KEEPALIVE void form_calculate() { calculate(); }

EMSCRIPTEN_KEEPALIVE const char* form_field_message(std::size_t field)
{
    return field < fields.size() ? fields[field]->message : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* form_result_name(std::size_t result)
{
    return result < results.size() ? results[result]->name : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* form_result_text(std::size_t result)
{
    return result < results.size() ? results[result]->text.c_str() : nullptr;
}

}  // extern "C"
