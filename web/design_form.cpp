// SPDX-License-Identifier: MIT
// The design section: the mains, one to four secondaries and the core in;
// every figure of the design library's design out, as the winding sheet
// shows them. Its fields and results are the rows of design_table.def.
// Every check and every figure is the library's: a value it refuses is
// marked at its field with the reason, a design it rejects is said in a
// sentence that names the winding and why.
#include <algorithm>

#include "web/design_section.hpp"

namespace design_section {

Fields fields;
Results results;

namespace {

const std::vector<Field*>& field_list()
{
    static const std::vector<Field*> all = [] {
        std::vector<Field*> list;
        const auto secondaries = [&list](std::array<Field, max_secondaries>& row) {
            for (Field& field : row)
                list.push_back(&field);
        };
#define DESIGN_NUMBER(name, ...) list.push_back(&fields.name);
#define DESIGN_CHOICE(name, ...) list.push_back(&fields.name);
#define DESIGN_SECONDARY_NUMBER(name, ...) secondaries(fields.name);
#define DESIGN_SECONDARY_CHOICE(name, ...) secondaries(fields.name);
#define DESIGN_SECONDARY_CHECK(name, ...) secondaries(fields.name);
#include "web/design_table.def"
        return list;
    }();
    return all;
}

// In the table's order, which is the order in which a screen reader
// hears what changed.
const std::vector<Result*>& result_list()
{
    static const std::vector<Result*> all = [] {
        std::vector<Result*> list;
        const auto winding = [&list](Winding_results& row) {
            list.push_back(&row.primary);
            for (Result& result : row.secondary)
                list.push_back(&result);
        };
        const auto secondaries = [&list](std::array<Result, max_secondaries>& row) {
            for (Result& result : row)
                list.push_back(&result);
        };
#define DESIGN_STATUS(name, ...) list.push_back(&results.name);
#define DESIGN_DEFAULT(name, ...) list.push_back(&results.name);
#define DESIGN_FIGURE(name, ...) list.push_back(&results.name);
#define DESIGN_TEXT(name, ...) list.push_back(&results.name);
#define DESIGN_FIT_FIGURE(name, ...) list.push_back(&results.name);
#define DESIGN_FIT_TEXT(name, ...) list.push_back(&results.name);
#define DESIGN_TABLE(name, ...) list.push_back(&results.name);
#define DESIGN_WINDING_FIGURE(figure, ...) winding(results.figure);
#define DESIGN_WINDING_TEXT(figure, ...) winding(results.figure);
#define DESIGN_SECONDARY_FIGURE(name, ...) secondaries(results.name);
#include "web/design_table.def"
        return list;
    }();
    return all;
}

void calculate()
{
    for (Field* field : field_list()) {
        field->message = "";
        field->invalid = false;
    }
    for (Result* result : result_list())
        result->text.clear();

    const Read_inputs read = read_fields();
    if (read.in.B && !fields.flux_density.invalid && outside_loss_figures(*read.in.B))
        fields.flux_density.message = flux_density_warning;
    const bool refused = std::any_of(field_list().begin(), field_list().end(),
                                     [](const Field* field) { return field->invalid; });
    if (refused || !read.missing.empty()) {
        results.design_missing.text = missing_sentence(read.missing, refused);
        show_defaults(read, nullptr);
        return;
    }
    const Design_result result = design_transformer(read.in);
    if (result.rejection)
        results.design_rejection.text = rejection_sentence(read, *result.rejection);
    else
        show_design(read, result.design);
    show_beside(read, result);
    show_defaults(read, result.rejection ? nullptr : &result.design);
}

}  // namespace

}  // namespace design_section

Form_part form_part()
{
    using namespace design_section;
    return {field_list(), result_list(), calculate};
}
