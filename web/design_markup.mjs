// SPDX-License-Identifier: MIT
// The design section's fields and results as markup, written by the site's
// build from the rows of design_table.def (design_table.mjs reads them)
// and the library's lists: for each group of the section, the text of the
// page's @DESIGN_GROUP_FIELDS@ or @DESIGN_GROUP_RESULTS@; a fieldset for
// each secondary (@DESIGN_SECONDARY_FIELDS@), whose numbers are labelled
// as DC while it feeds a rectifier; and the table of windings
// (@DESIGN_WINDINGS_RESULTS@), a row per figure and a column per winding.
// Secondaries 2 to 4 are shown only once they are designed, and every
// output of the table is named by its row and its column. A result that is
// a table (DESIGN_TABLE) is a <table> of that id, with its columns' headings
// and no rows: the page writes them (form.js).
const secondaries = [1, 2, 3, 4];

// The groups of fields; of results, each shown as a figure under its label
// in a grid (one that only some designs have, only while it has one), or
// as a sentence alone, named for a screen reader.
const fieldGroups = ["mains", "core", "bobbin", "method", "test"];
const resultGroups = {
    status: "sentence", verdict: "grid", advice: "sentence", fit: "given", warnings: "sentence", core: "grid", test: "given",
    whole: "grid", alternatives: "table",
};
// The classes that show a field only for the cores whose it is.
const coreClasses = { any_core: "", given_core: " for-stack", custom_core: " for-custom" };

const withUnit = ({ label, unit }) => (unit ? `${label} (${unit})` : label);
// What the page writes with a decimal comma, as its own texts do.
const withComma = (text) => String(text).replace(".", ",");
const placeholder = (group, what) => `DESIGN_${group.toUpperCase()}_${what}`;

function failAt(row, message) {
    throw new Error(`design_table.def:${row.line}: ${message}`);
}

// The hint under a field: {} is its default's output, and what [ ] enclose
// is shown with it.
function hintMarkup(row, defaults) {
    const standsFor = defaults.get(row.name);
    if (row.hint.includes("{}") !== Boolean(standsFor)) failAt(row, `${row.name}: a hint's {} and a DESIGN_DEFAULT go together`);
    if (!standsFor) return row.hint;
    const output = `<output name="${standsFor.name}" aria-label="${withUnit(standsFor)}"></output>`;
    return row.hint.replace("{}", output).replace(/\[(.*)\]/u, `<span data-shown-with="${standsFor.name}" hidden>$1</span>`);
}

function numberMarkup(row, defaults) {
    const hinted = row.hint !== "";
    const described = hinted ? ` aria-describedby="${row.name}-hint"` : "";
    const hint = hinted ? `\n<span id="${row.name}-hint" class="hint" data-summary="off">${hintMarkup(row, defaults)}</span>` : "";
    const cores = coreClasses[row.cores] ?? failAt(row, `${row.name}: cores ${row.cores}`);
    return `<p class="field${cores}"><label for="${row.name}">${withUnit(row)}</label>
<input id="${row.name}" name="${row.name}" inputmode="decimal" autocomplete="off" spellcheck="false"${described}>${hint}</p>`;
}

// A list's options: its own, and the library's laminations and keys. The
// first is the page's value.
function optionsOf(row, rows, lists) {
    const options = rows.filter((option) => option.field === row.name).flatMap((option) => {
        if (option.macro === "DESIGN_OPTION") return [option];
        if (option.macro === "DESIGN_LISTED") return [{ value: option.key, text: option.text }];
        return lists.laminations.map(({ name, tongue }) => ({
            value: name, text: option.text.replace("{name}", withComma(name)).replace("{tongue}", withComma(tongue)),
        }));
    });
    return options.map(({ value, text }, index) => `<option value="${value}"${index === 0 ? " selected" : ""}>${text}</option>`);
}

// The texts of a list of the library's keys are the table's, one for
// each of its keys, in the library's order.
function checkListed(rows, lists) {
    for (const [field, keys] of Object.entries(lists.keys)) {
        const listed = rows.filter((row) => row.macro === "DESIGN_LISTED" && row.field === field).map((row) => row.key);
        if (listed.join(" ") !== keys.join(" ")) {
            throw new Error(`design_table.def: its ${field} keys are ${listed.join(" ")}, the library's ${keys.join(" ")}: `
                + `it needs a DESIGN_LISTED row of ${field} for each of the library's, in the library's order`);
        }
    }
}

const selectMarkup = (id, row, rows, lists) => `<select id="${id}" name="${id}">
${optionsOf(row, rows, lists).join("\n")}
</select>`;

function choiceMarkup(row, rows, lists) {
    const wide = { wide: " choice", narrow: "" }[row.width] ?? failAt(row, `${row.name}: width ${row.width}`);
    return `<p class="field${wide}"><label for="${row.name}">${withUnit(row)}</label>
${selectMarkup(row.name, row, rows, lists)}</p>`;
}

// A secondary's fields; its numbers with both labels, the AC's and the
// DC's, of which the style shows the one of its load (page.css).
function secondaryFieldsets(rows, lists) {
    const fields = rows.filter((row) => ["DESIGN_SECONDARY_NUMBER", "DESIGN_SECONDARY_CHOICE", "DESIGN_SECONDARY_CHECK"].includes(row.macro));
    const hidden = (k) => `<span class="visually-hidden">Secundario ${k}: </span>`;
    const field = (row, k) => {
        const name = `${row.name}_${k}`;
        if (row.macro === "DESIGN_SECONDARY_CHECK") {
            return `<p class="check"><label><input type="checkbox" name="${name}" value="1">${hidden(k)}${row.label}</label></p>`;
        }
        if (row.macro === "DESIGN_SECONDARY_CHOICE") {
            return `<p class="field load"><label for="${name}">${hidden(k)}${row.label}</label>
${selectMarkup(name, row, rows, lists)}</p>`;
        }
        const label = `<span class="for-ac">${row.label}</span><span class="for-dc">${row.dc_label}</span>`;
        return `<p class="field"><label for="${name}">${hidden(k)}${withUnit({ label, unit: row.unit })}</label>
<input id="${name}" name="${name}" inputmode="decimal" autocomplete="off" spellcheck="false"></p>`;
    };
    return secondaries.map((k) => `<fieldset class="secondary">
<legend>Secundario ${k}</legend>
${fields.map((row) => field(row, k)).join("\n")}
</fieldset>`).join("\n");
}

const resultMarkup = (row, shown) => (["grid", "given"].includes(shown)
    ? `<p${shown === "given" ? ` data-shown-with="${row.name}" hidden` : ""}><label for="${row.name}">${withUnit(row)}</label>
<output id="${row.name}" name="${row.name}"></output></p>`
    : `<output name="${row.name}"${row.kind === "warning" ? " class=\"warning\"" : ""} aria-label="${withUnit(row)}"></output>`);

// A button that gives fields the figures of results, shown while
// `shown_with` has one (form.js does the rest).
const suggestionMarkup = (row) => `<button type="button" class="suggestion" data-set="${row.sets}" data-shown-with="${row.shown_with}" hidden>${row.text}</button>`;

// A table's headings, a column each; its rows come with its result.
function tableMarkup(row, columns) {
    const headings = columns.map((column) => `<th scope="col" data-column="${column.column}">${withUnit({ label: column.heading, unit: column.unit })}</th>`);
    return `<table id="${row.name}" data-summary="off" tabindex="0">
<caption>${row.label}</caption>
<thead><tr>${headings.join("")}</tr></thead>
<tbody></tbody>
</table>`;
}

// What a secondary's column says of itself: the first is always there.
const secondaryColumn = (k) => `data-winding="${k}"${k === 1 ? "" : ` data-shown-with="design_secondary_turns_${k}" hidden`}`;

// A row of the table: the primary's figure and each secondary's, or each
// secondary's alone (a row then shown once one of them has it).
function windingRow(row) {
    const primary = row.macro.startsWith("DESIGN_WINDING_");
    const stem = primary ? `design_secondary_${row.figure}` : row.name;
    const id = `row-${(primary ? row.figure : row.name).replaceAll("_", "-")}`;
    const output = (name, column) => `<output name="${name}" aria-labelledby="${id} ${column}"></output>`;
    const secondaryOutputs = secondaries.map((k) => `${stem}_${k}`);
    const shown = primary ? "" : ` data-shown-with="${secondaryOutputs.join(" ")}" hidden`;
    const primaryCell = primary ? `<td data-column="Primario">${output(`design_primary_${row.figure}`, "col-primary")}</td>` : "<td></td>";
    const secondaryCells = secondaries.map((k) => `<td data-column="Secundario ${k}" ${secondaryColumn(k)}>`
        + `${output(secondaryOutputs[k - 1], `col-secondary-${k}`)}</td>`);
    return `<tr${shown}><th scope="row" id="${id}">${withUnit({ label: row.heading, unit: row.unit })}</th>${primaryCell}${secondaryCells.join("")}</tr>`;
}

function windingsTable(rows) {
    const columns = secondaries.map((k) => `<th scope="col" id="col-secondary-${k}" ${secondaryColumn(k)}>Secundario ${k}</th>`);
    const windingRows = rows.filter((row) => ["DESIGN_WINDING_FIGURE", "DESIGN_WINDING_TEXT", "DESIGN_SECONDARY_FIGURE"].includes(row.macro));
    return `<thead><tr><td></td><th scope="col" id="col-primary">Primario</th>${columns.join("")}</tr></thead>
<tbody>
${windingRows.map(windingRow).join("\n")}
</tbody>`;
}

// The page's texts for its @NAME@s, from the table's `rows` and the
// library's `lists` (design_table.mjs).
export function designMarkup(rows, lists) {
    checkListed(rows, lists);
    const defaults = new Map(rows.filter((row) => row.macro === "DESIGN_DEFAULT").map((row) => [row.field, row]));
    const groups = new Map([...fieldGroups.map((group) => placeholder(group, "FIELDS")),
        ...Object.keys(resultGroups).map((group) => placeholder(group, "RESULTS"))].map((name) => [name, []]));
    const fieldGroup = (row) => (fieldGroups.includes(row.group) ? groups.get(placeholder(row.group, "FIELDS")) : failAt(row, `${row.name}: group ${row.group}`));
    const resultGroup = (row, group) => {
        if (!resultGroups[group]) failAt(row, `${row.name ?? row.text}: group ${group}`);
        return groups.get(placeholder(group, "RESULTS"));
    };
    const result = (row, group) => resultGroup(row, group).push(resultMarkup(row, resultGroups[group]));
    // A table's columns are the rows after it, up to the next that is not one.
    const columnsAfter = (at) => {
        const end = rows.findIndex((row, index) => index > at && !row.macro.startsWith("DESIGN_COLUMN_"));
        return rows.slice(at + 1, end === -1 ? rows.length : end);
    };
    rows.forEach((row, at) => {
        if (row.macro === "DESIGN_NUMBER") fieldGroup(row).push(numberMarkup(row, defaults));
        else if (row.macro === "DESIGN_CHOICE") fieldGroup(row).push(choiceMarkup(row, rows, lists));
        else if (row.macro === "DESIGN_STATUS") result(row, "status");
        else if (["DESIGN_FIGURE", "DESIGN_TEXT", "DESIGN_FIT_FIGURE", "DESIGN_FIT_TEXT"].includes(row.macro)) result(row, row.group);
        else if (row.macro === "DESIGN_SUGGESTION") resultGroup(row, row.group).push(suggestionMarkup(row));
        else if (row.macro === "DESIGN_TABLE") resultGroup(row, row.group).push(tableMarkup(row, columnsAfter(at)));
    });
    return {
        ...Object.fromEntries([...groups].map(([name, texts]) => [name, texts.join("\n")])),
        DESIGN_SECONDARY_FIELDS: secondaryFieldsets(rows, lists),
        DESIGN_WINDINGS_RESULTS: windingsTable(rows),
    };
}
