// SPDX-License-Identifier: MIT
#pragma once

// The design section's fields and results, as design_table.def declares
// them, and what its files share: reading the fields (design_reading.cpp),
// the messages (design_messages.cpp), writing the results
// (design_results.cpp) and the section itself (design_form.cpp). The
// table's expressions name the design library's own functions and figures
// as they are.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/cores.hpp"
#include "design/steels.hpp"
#include "design/transformer.hpp"
#include "web/form_fields.hpp"

namespace design_section {

using namespace design;

static_assert(max_secondaries == 4);

// NAME_1 to NAME_4, of the page's secondaries.
template <typename Item>
std::array<Item, max_secondaries> numbered(const std::string& name)
{
    return {Item(name + "_1"), Item(name + "_2"), Item(name + "_3"), Item(name + "_4")};
}

// The cores whose field a row is.
enum class Cores { any_core, given_core, custom_core };

// How the page shows a result.
enum class Shown { figure, sentence, warning };

constexpr Result::Kind kind_of(Shown shown)
{
    return shown == Shown::figure ? Result::Kind::figure : Result::Kind::sentence;
}

struct Fields {
#define DESIGN_NUMBER(name, ...) Field name{#name};
#define DESIGN_CHOICE(name, ...) Field name{#name};
#define DESIGN_SECONDARY_NUMBER(name, ...) std::array<Field, max_secondaries> name{numbered<Field>(#name)};
#define DESIGN_SECONDARY_CHOICE(name, ...) std::array<Field, max_secondaries> name{numbered<Field>(#name)};
#define DESIGN_SECONDARY_CHECK(name, ...) std::array<Field, max_secondaries> name{numbered<Field>(#name)};
#include "web/design_table.def"
};

// A winding's figure: the primary's, and each secondary's by its K - 1.
struct Winding_results {
    explicit Winding_results(const std::string& figure)
            : primary("design_primary_" + figure), secondary(numbered<Result>("design_secondary_" + figure))
    {
    }

    Result primary;
    std::array<Result, max_secondaries> secondary;
};

struct Results {
#define DESIGN_STATUS(name, kind, ...) Result name{#name, kind_of(Shown::kind)};
#define DESIGN_DEFAULT(name, ...) Result name{#name};
#define DESIGN_FIGURE(name, ...) Result name{#name};
#define DESIGN_TEXT(name, group, kind, ...) Result name{#name, kind_of(Shown::kind)};
#define DESIGN_FIT_FIGURE(name, ...) Result name{#name};
#define DESIGN_FIT_TEXT(name, group, kind, ...) Result name{#name, kind_of(Shown::kind)};
#define DESIGN_TABLE(name, ...) Result name{#name};
#define DESIGN_WINDING_FIGURE(figure, ...) Winding_results figure{#figure};
#define DESIGN_WINDING_TEXT(figure, ...) Winding_results figure{#figure};
#define DESIGN_SECONDARY_FIGURE(name, ...) std::array<Result, max_secondaries> name{numbered<Result>(#name)};
#include "web/design_table.def"
};

extern Fields fields;
extern Results results;

// What the lists' texts name: a frequency (any number: the library takes
// 50 or 60 only), a core ("auto", "custom" or a lamination's name), an
// insulation class (its key, or "" for none said).
std::optional<double> frequency_named(std::string_view text);
std::optional<Core_input> core_named(std::string_view text);
std::optional<std::optional<std::size_t>> class_named(std::string_view text);

// Each field's value as it is read: none while it is empty, or its text
// names nothing (a list's) or no number.
struct Parsed {
#define DESIGN_NUMBER(name, ...) std::optional<double> name;
#define DESIGN_CHOICE(name, group, input, target, parse, ...) decltype(parse(std::string_view())) name;
#define DESIGN_SECONDARY_NUMBER(name, ...) std::array<std::optional<double>, max_secondaries> name;
#define DESIGN_SECONDARY_CHOICE(name, input, member, parse, ...)                                             \
    std::array<decltype(parse(std::string_view())), max_secondaries> name;
#include "web/design_table.def"
};

// The fields as read: the design's inputs, with a stand-in for every value
// that is missing or refused.
struct Read_inputs {
    Design_inputs in;
    Parsed parsed;
    std::array<std::size_t, max_secondaries> page_secondary{};  // the page's K of the design's k-th secondary
    std::vector<std::string> missing;                           // what the design still needs, in words
};

// Reads every field, marks each value that the library refuses at its
// field with the reason, and says what is still missing.
Read_inputs read_fields();

// The tongue that the fields give (a lamination's, or a custom core's
// given and not refused), if any.
std::optional<double> known_tongue(const Read_inputs& read);

// Why the library refuses a value of `input`.
const char* fault_message(Design_input input, Input_fault fault);

// What the section says when there is no design: what is missing or to be
// corrected (with `refused` fields), or why the method rejects it.
std::string missing_sentence(const std::vector<std::string>& missing, bool refused);
std::string rejection_sentence(const Read_inputs& read, const Rejection& rejection);
std::string warnings_sentence(const Transformer_design& d);

// Why the method rejects a design, as a clause that names the page's
// winding ("el secundario 2 necesitaría ..."); a table's cell starts it
// with a capital.
std::string reason_text(const Read_inputs& read, const Rejection& rejection);

// The way to make the given core's design fit, in a sentence: the
// lamination, the current density and how hot it then runs, or neither.
std::string fit_advice(const Read_inputs& read, const Making_it_fit& fit);

// The insulation class in effect: "B", or "A (supuesta)" when none is said.
std::string class_text(const Insulation& insulation);

// The flux density's field warns of a value outside the steels' loss figures.
extern const char* const flux_density_warning;

// Every result of a design; the way to make it fit and the laminations
// around it, beside a design or a rejection; and every default that the
// fields stand for (with or without a design).
void show_design(const Read_inputs& read, const Transformer_design& d);
void show_beside(const Read_inputs& read, const Design_result& result);
void show_defaults(const Read_inputs& read, const Transformer_design* design);

}  // namespace design_section
