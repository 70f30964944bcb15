// SPDX-License-Identifier: MIT
// The form over the calculators' own modules, one for each section of it:
// every change of a field sends each module its fields and shows every
// result and message it gives back. Fields and results are found by the
// names that the modules give, so this file knows none of them; a module
// still on its way joins when it is ready. Figures are shown with the
// reader's decimal separator; a field's message goes next to it; what
// changed is announced once typing pauses (but for the results inside an
// element marked data-summary="off", which the summary leaves out). An
// element marked data-shown-with="NAME ..." is hidden while none of those
// results has a text (it starts hidden, as the page gives it). A result
// that is a <table> of its name comes as lines of cells between tabs, each
// written as a figure: a row each, whose first cell is its header and
// keys it (data-COLUMN, COLUMN the first heading's data-column), each cell
// with its heading's data-column. A button marked data-set="FIELD=RESULT
// ..." gives each field the result's figure (a list the module's own text)
// and calculates again. The
// fields that the person set live in the page's address, as a fragment
// (#area=5&input_voltage=120, a ticked checkbox as =1), so that a link
// gives the same form and the offline copy serves the page whatever the
// values; a field that the fragment leaves out has the page's own value.
import { instantiate } from "./calculator.js";
import { fieldMessage, showFieldMessage } from "./field_messages.js";
import { writeFigure } from "./figures.js";

// What a screen reader calls an element: its aria-label, the texts that
// aria-labelledby names (a table's row and column headers), or its label.
function nameOf(element) {
    const label = element.getAttribute("aria-label");
    if (label) return label;
    const ids = element.getAttribute("aria-labelledby");
    const texts = ids ? ids.split(" ").map((id) => document.getElementById(id)?.textContent ?? "")
        : [...element.labels ?? []].map((label) => label.textContent);
    return texts.join(" ").replace(/\s+/gu, " ").trim();
}

// Only what changed is written, into the text the output holds where it
// has one (the browser then lays out that text again, rather than a new
// one): a design changes a hundred of them at a key.
function writeOutput(output, text) {
    if (output.value === text) return;
    const held = output.firstChild;
    if (text !== "" && held?.nodeType === Node.TEXT_NODE && held.nextSibling === null) held.data = text;
    else output.value = text;
}

// A field's value as the modules and the address take it: a checkbox's is
// "1" when ticked and "" when not.
const valueOf = (field) => (field.type === "checkbox" ? (field.checked ? "1" : "") : field.value);
function setValue(field, value) {
    if (field.type === "checkbox") field.checked = value === "1";
    else field.value = value;
}
// A field's value as the page comes with it.
function initialValue(field) {
    if (field.type === "checkbox") return field.defaultChecked ? "1" : "";
    if (field.localName === "select") return [...field.options].find((option) => option.defaultSelected)?.value ?? "";
    return field.defaultValue;
}

// Writes the lines of `text` as the table's rows, unless they are those
// it holds.
const tableTexts = new WeakMap();
function writeTable(table, text, separator) {
    if (tableTexts.get(table) === text) return;
    tableTexts.set(table, text);
    const columns = [...table.tHead.rows[0].cells].map((heading) => heading.dataset.column);
    const rows = text === "" ? [] : text.split("\n").map((line) => {
        const row = document.createElement("tr");
        line.split("\t").forEach((cell, index) => {
            const element = document.createElement(index === 0 ? "th" : "td");
            if (index === 0) element.scope = "row";
            element.dataset.column = columns[index];
            element.textContent = writeFigure(cell, separator);
            row.append(element);
        });
        row.setAttribute(`data-${columns[0]}`, line.split("\t")[0]);
        return row;
    });
    table.tBodies[0].replaceChildren(...rows);
}
// Whether a result has a text: a table any row.
const hasText = (element) => (element.localName === "table" ? element.tBodies[0].rows.length > 0 : element.value !== "");

export const addressPauseMs = 300;

// `compilings`: the sections' modules, each as it is compiled.
export function startForm(form, compilings, { separator, announce }) {
    const element = (name) => {
        const found = form.elements.namedItem(name) ?? form.querySelector(`table[id="${name}"]`);
        if (!found) throw new Error(`the form has no element named ${name}`);
        return found;
    };
    // Every field, whichever module reads it, for the address.
    const fields = [...form.elements].filter((control) => control.name !== "" && ["input", "select"].includes(control.localName));
    // Each output changes as often as its field's keys: the summary below
    // is what a screen reader hears instead.
    for (const output of form.querySelectorAll("output")) output.setAttribute("aria-live", "off");

    // The modules ready so far, each with its fields and results; each
    // result's text as its module wrote it.
    const sections = [];
    const written = new Map();
    function join(calculator) {
        const sectionFields = calculator.fieldNames.map(element);
        const results = calculator.resultNames.map((name, index) => ({
            output: element(name),
            sentence: calculator.isSentence(index),
            told: !element(name).closest("[data-summary=off]"),
        }));
        const section = {
            fields: sectionFields,
            results,
            calculate() {
                calculator.calculate(sectionFields.map(valueOf));
                sectionFields.forEach((field, index) => {
                    const { text, invalid } = calculator.message(index);
                    showFieldMessage(field, text, { invalid });
                });
                results.forEach(({ output, sentence }, index) => {
                    const text = calculator.result(index);
                    written.set(output, text);
                    if (output.localName === "table") writeTable(output, text, separator);
                    else writeOutput(output, sentence ? text : writeFigure(text, separator));
                });
            },
        };
        sections.push(section);
        return section;
    }
    const shownWith = [...form.querySelectorAll("[data-shown-with]")]
        .map((shown) => ({ shown, outputs: shown.dataset.shownWith.split(" ").map(element) }));
    const showWhatHasResults = () => {
        for (const { shown, outputs } of shownWith) {
            const hidden = !outputs.some(hasText);
            if (shown.hidden !== hidden) shown.hidden = hidden;
        }
    };
    const calculate = () => {
        sections.forEach((section) => section.calculate());
        showWhatHasResults();
    };

    // What was last announced, so that the summary tells what changed.
    const announced = new Map();
    const newsOf = (section, news = []) => {
        const tell = (item, text) => {
            if (announced.get(item) === text) return;
            announced.set(item, text);
            if (text !== "") news.push(`${nameOf(item)}: ${text}`);
        };
        section.fields.forEach((field) => tell(field, fieldMessage(field)));
        section.results.filter(({ told }) => told).forEach(({ output }) => tell(output, output.value));
        return news;
    };
    // One sentence after another: a text that ends one needs no full stop.
    const summary = () => sections.reduce((news, section) => newsOf(section, news), [])
        .reduce((told, item) => (told === "" ? item : `${told}${/[.!?]$/u.test(told) ? "" : "."} ${item}`), "");

    // From the fragment; on opening the page only into fields that the
    // person has not changed yet, so that nothing typed while the page
    // loads is lost.
    function fillFromAddress({ all }) {
        const values = new URLSearchParams(location.hash.slice(1));
        for (const field of fields) {
            if (!all && valueOf(field) !== initialValue(field)) continue;
            const value = values.get(field.name) ?? initialValue(field);
            if (valueOf(field) !== value) setValue(field, value);
        }
    }

    // Only what differs from the page's own values, so that a shared link
    // carries what the person set and nothing else. Commas stay readable:
    // "#area=3,5", not "#area=3%2C5".
    const encodeValue = (value) => encodeURIComponent(value).replaceAll("%2C", ",");
    function keepInAddress() {
        const pairs = fields.filter((field) => valueOf(field) !== initialValue(field))
            .map((field) => `${field.name}=${encodeValue(valueOf(field))}`);
        const fragment = pairs.length > 0 ? `#${pairs.join("&")}` : "";
        if (fragment !== location.hash) history.replaceState(null, "", location.pathname + location.search + fragment);
    }

    // Writing the address costs the browser more than a design: while the
    // person types it waits for a pause, and it is written before the page
    // is printed (the sheet shows it).
    let addressTimer = 0;
    const keepInAddressSoon = () => {
        clearTimeout(addressTimer);
        addressTimer = setTimeout(keepInAddress, addressPauseMs);
    };
    window.addEventListener("beforeprint", () => {
        clearTimeout(addressTimer);
        keepInAddress();
    });

    // What each button sets, from what result; the field then holds the
    // figure as the page shows it, a list the value that it names.
    for (const button of form.querySelectorAll("button[data-set]")) {
        const sets = button.dataset.set.split(" ").map((pair) => pair.split("=").map(element));
        button.addEventListener("click", () => {
            for (const [field, result] of sets) setValue(field, field.localName === "select" ? written.get(result) : result.value);
            // Where the person is now, without the page jumping to it.
            sets[0][0].focus({ preventScroll: true });
            sets[0][0].dispatchEvent(new Event("input", { bubbles: true }));
        });
    }

    form.addEventListener("submit", (event) => event.preventDefault());
    form.addEventListener("input", () => {
        calculate();
        keepInAddressSoon();
        announce(summary);
    });
    window.addEventListener("hashchange", () => {
        fillFromAddress({ all: true });
        calculate();
        announce(summary);
    });
    // What was typed before this script ran is kept, and calculated as
    // each module comes; what a section opens with is not news.
    fillFromAddress({ all: false });
    keepInAddress();
    return Promise.all(compilings.map(async (compiling) => {
        const section = join(await instantiate(compiling));
        section.calculate();
        showWhatHasResults();
        newsOf(section);
    }));
}
