// SPDX-License-Identifier: MIT
// A design's figures and texts, written as the table says
// (design_table.def): every figure with its fixed decimals and a point
// (the page writes the reader's separator), none where the design has
// none; and what each empty optional field stands for.
#include <cstdint>
#include <string>

#include "design/bobbin.hpp"
#include "design/written.hpp"
#include "web/design_section.hpp"

namespace design_section {

namespace {

// A count as a figure: exact, every count being at most max_turns < 2^53.
double whole(std::int64_t count) { return static_cast<double>(count); }

// `value` only when `condition` holds.
std::optional<double> when(bool condition, double value)
{
    return condition ? std::optional<double>(value) : std::nullopt;
}

// A figure of what `item` holds, if it holds anything.
template <typename Item>
std::optional<double> of(const std::optional<Item>& item, double Item::*member)
{
    return item ? std::optional<double>((*item).*member) : std::nullopt;
}

std::string figure_text(const std::optional<double>& value, int decimals)
{
    return value ? fixed_text(*value, decimals) : std::string();
}

// A figure of each of `n` strands: "0.450", or "2 × 1.500".
std::string per_strand(int n, const std::string& each)
{
    return n == 1 ? each : std::to_string(n) + "\u00a0×\u00a0" + each;
}

// "EI-48 × 28.0", or "a medida".
std::string lamination_text(const Transformer_design& d)
{
    return d.lamination
               ? std::string(laminations()[*d.lamination].name) + "\u00a0×\u00a0" + fixed_text(d.core.S, 1)
               : "a medida";
}

// The figures of a winding, in `column`: 0 the primary's, k the page's
// secondary k's.
void show_winding(std::size_t column, const Winding_design& w, double I)
{
    const auto in_column = [column](Winding_results& row) -> Result& {
        return column == 0 ? row.primary : row.secondary[column - 1];
    };
#define DESIGN_WINDING_FIGURE(figure, decimals, value, ...)                                                  \
    in_column(results.figure).text = figure_text(value, decimals);
#define DESIGN_WINDING_TEXT(figure, value, ...) in_column(results.figure).text = value;
#include "web/design_table.def"
}

// The figures of a secondary alone, of the page's secondary `at` + 1.
void show_secondary(std::size_t at, const Secondary_design& s)
{
#define DESIGN_SECONDARY_FIGURE(name, decimals, value, ...)                                                  \
    results.name[at].text = figure_text(value, decimals);
#include "web/design_table.def"
}

// A clause as a cell of its own: "El secundario 2 ...". Every clause
// starts with an ASCII letter.
std::string capitalized(std::string clause)
{
    if (!clause.empty() && clause[0] >= 'a' && clause[0] <= 'z')
        clause[0] = static_cast<char>(clause[0] - 'a' + 'A');
    return clause;
}

// The alternatives, a line each, their cells in the order of the table's
// columns, between tabs (no cell holds one, nor a line break).
std::string alternatives_text(const Read_inputs& read, const Design_result& result)
{
    std::string text;
    for (std::size_t i = 0; i < result.alternative_count; ++i) {
        const Alternative& a = result.alternatives[i];
        if (i > 0)
            text += '\n';
        const char* separator = "";
        const auto cell = [&](const std::string& written) {
            text += separator;
            text += written;
            separator = "\t";
        };
#define DESIGN_COLUMN_FIGURE(column, decimals, value, ...) cell(figure_text(value, decimals));
#define DESIGN_COLUMN_TEXT(column, value, ...) cell(value);
#include "web/design_table.def"
    }
    return text;
}

// What the optional fields stand for when left empty.
std::optional<double> steel_flux_density(const Read_inputs& read)
{
    if (fields.steel.invalid)
        return std::nullopt;
    return steels()[read.in.steel].B_default;
}

std::optional<double> core_current_density(const Transformer_design* design)
{
    if (!design)
        return std::nullopt;
    return J_def(design->figures.Ap);
}

// The moulded bobbin's wall and cheeks for the tongue given, or for the
// tongue of the core designed on (the one chosen for the person).
std::optional<double> moulded_bobbin(const Read_inputs& read, const Transformer_design* design)
{
    const std::optional<double> a = design ? design->core.a : known_tongue(read);
    if (!a)
        return std::nullopt;
    return bobbin_thickness(*a);
}

}  // namespace

void show_design(const Read_inputs& read, const Transformer_design& d)
{
    const Design_inputs& in = read.in;
#define DESIGN_FIGURE(name, group, decimals, value, ...) results.name.text = figure_text(value, decimals);
#define DESIGN_TEXT(name, group, kind, value, ...) results.name.text = value;
#include "web/design_table.def"
    show_winding(0, d.primary, d.I1);
    for (std::size_t k = 0; k < d.secondary_count; ++k) {
        const std::size_t page_k = read.page_secondary[k];
        // The winding's own current: the AC of a rectified load's.
        show_winding(page_k, d.secondaries[k].winding, d.secondaries[k].I_ac);
        show_secondary(page_k - 1, d.secondaries[k]);
    }
}

void show_beside(const Read_inputs& read, const Design_result& result)
{
    if (result.fit) {
        const Making_it_fit& fit = *result.fit;
#define DESIGN_FIT_FIGURE(name, group, decimals, value, ...) results.name.text = figure_text(value, decimals);
#define DESIGN_FIT_TEXT(name, group, kind, value, ...) results.name.text = value;
#include "web/design_table.def"
    }
#define DESIGN_TABLE(name, ...) results.name.text = alternatives_text(read, result);
#include "web/design_table.def"
}

void show_defaults(const Read_inputs& read, const Transformer_design* design)
{
#define DESIGN_DEFAULT(name, field, decimals, value, ...) results.name.text = figure_text(value, decimals);
#include "web/design_table.def"
}

}  // namespace design_section
