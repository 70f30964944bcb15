// SPDX-License-Identifier: MIT
// The design section's fields read into the design's inputs, as the table
// says (design_table.def): each field's value where its row puts it, or
// its stand-in while it gives none, so that the library checks every
// other value; every value that the library refuses marked at its field,
// all at once. Only the fields of the core chosen are read; the others
// keep their text for when it is chosen again.
#include <string>
#include <utility>

#include "web/design_section.hpp"

namespace design_section {

namespace {

constexpr Core_input automatic_core{Core_kind::automatic};

bool applies(Cores cores, Core_kind kind)
{
    switch (cores) {
    case Cores::any_core:
        return true;
    case Cores::given_core:
        return kind != Core_kind::automatic;
    case Cores::custom_core:
        return kind == Core_kind::custom;
    }
    return false;
}

// The core that the list of laminations names, as read so far.
Core_kind core_kind(const Read_inputs& read)
{
    return read.parsed.lamination && !fields.lamination.invalid ? read.parsed.lamination->kind
                                                                : Core_kind::automatic;
}

// The stack of the core chosen, and what it is when left empty: square, as
// high as the tongue is wide.
double& stack_of(Design_inputs& in)
{
    return in.core.kind == Core_kind::custom ? in.core.custom.S : in.core.S;
}
double square_stack(const Design_inputs& in)
{
    return in.core.kind == Core_kind::custom ? in.core.custom.a : laminations()[in.core.lamination].a;
}

// A box ticked asks for it; one left unticked says nothing, so that the
// load decides (a full_wave winding has a centre tap by construction).
Centre_tap ticked(const Field& box) { return box.text == "1" ? Centre_tap(true) : Centre_tap(); }

// The value that a field gives, unless it is refused.
template <typename Value>
std::optional<Value> usable(const Field& field, const std::optional<Value>& value)
{
    return field.invalid ? std::nullopt : value;
}

// `target` given `value`, or `stand_in` when there is none.
template <typename Target, typename Value, typename Stand_in>
void put(Target& target, const std::optional<Value>& value, const Stand_in& stand_in)
{
    if (value)
        target = *value;
    else
        target = stand_in;
}

// A number field's value; `missing` among what the design needs while the
// field is empty, unless it is "".
std::optional<double> number(Read_inputs& read, Field& field, const char* missing)
{
    const std::optional<double> value = value_of(field, &Answer::double_value);
    if (!value && !field.invalid && *missing != '\0')
        read.missing.emplace_back(missing);
    return value;
}

// What a list's text names, or none, and the field then refused.
template <typename Value>
std::optional<Value> choice(Field& field, std::optional<Value> named, Design_input input, Input_fault fault)
{
    if (!named)
        refuse(field, fault_message(input, fault));
    return named;
}

// Each secondary whose numbers are not all empty is a winding, the next of
// the design's; a number it lacks is said at its field.
void read_secondaries(Read_inputs& read)
{
    Design_inputs& in = read.in;
    for (std::size_t k = 1; k <= max_secondaries; ++k) {
        bool typed = false;
#define DESIGN_SECONDARY_NUMBER(name, ...)                                                                   \
    read.parsed.name[k - 1] = value_of(fields.name[k - 1], &Answer::double_value);                           \
    typed = typed || read.parsed.name[k - 1] || fields.name[k - 1].invalid;
#include "web/design_table.def"
        if (!typed)
            continue;
#define DESIGN_SECONDARY_NUMBER(name, input, member, stand_in, what, ...)                                    \
    if (!read.parsed.name[k - 1] && !fields.name[k - 1].invalid) {                                           \
        fields.name[k - 1].message = "Falta " what " de este secundario.";                                   \
        read.missing.push_back(std::string(what) + " del secundario " + std::to_string(k));                  \
    }
#include "web/design_table.def"
#define DESIGN_SECONDARY_CHOICE(name, input, member, parse, fault, ...)                                      \
    read.parsed.name[k - 1] =                                                                                \
        choice(fields.name[k - 1], parse(fields.name[k - 1].text), Design_input::input, Input_fault::fault);
#include "web/design_table.def"
        read.page_secondary[in.secondary_count++] = k;
    }
    if (in.secondary_count == 0) {
        read.missing.emplace_back("un secundario, con su voltaje y su corriente");
        read.page_secondary[in.secondary_count++] = 1;  // its stand-ins, for the others' checks
    }
}

// Every field's value or stand-in where its row puts it.
void settle(Read_inputs& read)
{
    Design_inputs& in = read.in;
#define DESIGN_NUMBER(name, group, input, cores, target, stand_in, ...)                                      \
    if (applies(Cores::cores, in.core.kind))                                                                 \
        put(target, usable(fields.name, read.parsed.name), stand_in);
#define DESIGN_CHOICE(name, group, input, target, parse, fault, stand_in, ...)                               \
    put(target, usable(fields.name, read.parsed.name), stand_in);
#include "web/design_table.def"
    for (std::size_t k = 0; k < in.secondary_count; ++k) {
        const std::size_t at = read.page_secondary[k] - 1;  // the page's secondary
        Secondary& secondary = in.secondaries[k];
#define DESIGN_SECONDARY_NUMBER(name, input, member, stand_in, ...)                                          \
    put(secondary.member, usable(fields.name[at], read.parsed.name[at]), stand_in);
#define DESIGN_SECONDARY_CHOICE(name, input, member, parse, fault, stand_in, ...)                            \
    put(secondary.member, usable(fields.name[at], read.parsed.name[at]), stand_in);
#define DESIGN_SECONDARY_CHECK(name, member, ...) secondary.member = ticked(fields.name[at]);
#include "web/design_table.def"
    }
}

// The page's field of the input that `rejection` refuses; none for the
// inputs that the page does not offer.
Field* field_of(const Read_inputs& read, const Rejection& rejection)
{
    // A secondary's input is of its winding, 1 or more.
    const std::size_t at = rejection.winding == 0 ? 0 : read.page_secondary[rejection.winding - 1] - 1;
    switch (rejection.input) {
#define DESIGN_NUMBER(name, group, input, ...)                                                               \
    case Design_input::input:                                                                                \
        return &fields.name;
#define DESIGN_CHOICE(name, group, input, ...)                                                               \
    case Design_input::input:                                                                                \
        return &fields.name;
#define DESIGN_SECONDARY_NUMBER(name, input, ...)                                                            \
    case Design_input::input:                                                                                \
        return &fields.name[at];
#define DESIGN_SECONDARY_CHOICE(name, input, ...)                                                            \
    case Design_input::input:                                                                                \
        return &fields.name[at];
#include "web/design_table.def"
    default:
        return nullptr;
    }
}

// Marks every value that the library refuses at its field, each then
// replaced by its stand-in so that the next is found. A window too small
// for the bobbin is judged only on a tongue that was given: the bobbin's
// walls follow it.
void mark_refused(Read_inputs& read)
{
    while (const std::optional<Rejection> rejection = validate(read.in)) {
        if (rejection->reason != Rejection_reason::invalid_input)
            return;
        const bool tongue_stood_in =
            read.in.core.kind == Core_kind::custom && !usable(fields.tongue, read.parsed.tongue);
        if (rejection->fault == Input_fault::no_room && tongue_stood_in)
            return;
        Field* field = field_of(read, *rejection);
        if (!field || field->invalid)
            return;  // not one of the page's, or a stand-in's own
        refuse(*field, fault_message(rejection->input, rejection->fault));
        settle(read);
    }
}

}  // namespace

std::optional<double> frequency_named(std::string_view text)
{
    const Answer answer = only_number(text);
    if (answer.kind != Answer::Kind::number)
        return std::nullopt;
    return answer.double_value;
}

std::optional<Core_input> core_named(std::string_view text)
{
    if (text == "auto")
        return automatic_core;
    if (text == "custom")
        return Core_input{Core_kind::custom};
    if (const std::optional<std::size_t> row = find_lamination(text))
        return Core_input{Core_kind::lamination, *row};
    return std::nullopt;
}

std::optional<std::optional<std::size_t>> class_named(std::string_view text)
{
    if (text.empty())
        return std::optional<std::size_t>();  // none said
    if (const std::optional<std::size_t> row = find_insulation_class(text))
        return row;
    return std::nullopt;
}

std::optional<double> known_tongue(const Read_inputs& read)
{
    const Core_input& core = read.in.core;
    if (core.kind == Core_kind::lamination)
        return laminations()[core.lamination].a;
    if (core.kind == Core_kind::custom)
        return usable(fields.tongue, read.parsed.tongue);
    return std::nullopt;
}

Read_inputs read_fields()
{
    Read_inputs read;
    // In the page's order, so that what is missing is said in it: the
    // secondaries' fields together, where the table has them.
    bool secondaries_read = false;
#define DESIGN_NUMBER(name, group, input, cores, target, stand_in, missing, ...)                             \
    if (applies(Cores::cores, core_kind(read)))                                                              \
        read.parsed.name = number(read, fields.name, missing);
#define DESIGN_CHOICE(name, group, input, target, parse, fault, ...)                                         \
    read.parsed.name = choice(fields.name, parse(fields.name.text), Design_input::input, Input_fault::fault);
#define DESIGN_SECONDARY_NUMBER(...)                                                                         \
    if (!std::exchange(secondaries_read, true))                                                              \
        read_secondaries(read);
#include "web/design_table.def"
    settle(read);
    mark_refused(read);
    return read;
}

}  // namespace design_section
