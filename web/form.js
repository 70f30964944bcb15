// SPDX-License-Identifier: MIT
// The quick form over the calculator's own module: every change of a field
// sends all fields to it and shows every result and message it gives back.
// Fields and results are found by the names that the module gives, so this
// file knows none of them. The fields also live in the page's address, as a
// fragment (#area=5&input_voltage=120), so that a link gives the same form
// and the offline cache serves the page whatever the values; a field that
// the fragment leaves out has the page's own value. A list marked
// data-fills="NAME" puts its choice into the field NAME, and shows the
// choice that the field holds.
"use strict";
(() => {
    const form = document.getElementById("calculation");
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();

    // The module, from the page's own copy of it. It imports two functions:
    // it never exits, and no view of its memory outlives a call that may
    // grow it.
    const calculator = new WebAssembly.Instance(new WebAssembly.Module(zelpomixModuleBytes("form-module")), {
        wasi_snapshot_preview1: { proc_exit: (status) => { throw new Error(`the form's module stopped: ${status}`); } },
        env: { emscripten_notify_memory_growth: () => {} },
    }).exports;
    calculator._initialize();
    const memory = () => new Uint8Array(calculator.memory.buffer);
    const textAt = (at) => {
        const bytes = memory();
        return decoder.decode(bytes.subarray(at, bytes.indexOf(0, at)));
    };
    // Names that the module gives, from index 0 until it gives none.
    const namesOf = (name) => {
        const names = [];
        for (let at = name(0); at !== 0; at = name(names.length)) names.push(textAt(at));
        return names;
    };
    const fieldNames = namesOf(calculator.form_field_name);
    const resultNames = namesOf(calculator.form_result_name);
    const element = (name) => {
        const found = form.elements.namedItem(name);
        if (!found) throw new Error(`the form has no element named ${name}`);
        return found;
    };

    const fields = () => fieldNames.map(element);
    // A field's message is the first of its descriptions.
    const messageOf = (field) => document.getElementById(field.getAttribute("aria-describedby").split(" ")[0]);

    const lists = [...form.querySelectorAll("select[data-fills]")]
        .map((list) => ({ list, field: element(list.dataset.fills) }));
    for (const { list, field } of lists) list.addEventListener("input", () => { field.value = list.value; });
    // The choice whose value the field holds, with a point or a comma; none
    // if it holds another.
    const showChoices = () => {
        for (const { list, field } of lists) list.value = field.value.trim().replace(",", ".");
    };

    function calculate() {
        showChoices();
        fieldNames.forEach((name, index) => {
            const bytes = encoder.encode(element(name).value);
            memory().set(bytes, calculator.form_field_text(index, bytes.length));
        });
        calculator.form_calculate();
        fieldNames.forEach((name, index) => {
            const field = element(name);
            const message = textAt(calculator.form_field_message(index));
            if (message) field.setAttribute("aria-invalid", "true");
            else field.removeAttribute("aria-invalid");
            messageOf(field).textContent = message;
        });
        // Only what changed is written: each output is a live region for
        // screen readers, and changes no more often than its figure.
        resultNames.forEach((name, index) => {
            const output = element(name);
            const text = textAt(calculator.form_result_text(index));
            if (output.value !== text) output.value = text;
        });
    }

    // A field's value as the page comes with it.
    const initialValue = (field) => (field.localName === "select"
        ? [...field.options].find((option) => option.defaultSelected)?.value ?? ""
        : field.defaultValue);

    // From the fragment; on opening the page only into fields that the
    // person has not changed yet, so that nothing typed while the page
    // loads is lost.
    function fillFromAddress({ all }) {
        const values = new URLSearchParams(location.hash.slice(1));
        for (const field of fields()) {
            if (!all && field.value !== initialValue(field)) continue;
            const value = values.get(field.name) ?? initialValue(field);
            if (field.value !== value) field.value = value;
        }
    }

    // Commas stay readable: "#area=3,5", not "#area=3%2C5".
    const encodeValue = (value) => encodeURIComponent(value).replaceAll("%2C", ",");
    function keepInAddress() {
        const pairs = fields().filter((field) => field.value !== "")
            .map((field) => `${field.name}=${encodeValue(field.value)}`);
        const fragment = pairs.length > 0 ? `#${pairs.join("&")}` : "";
        if (fragment !== location.hash) history.replaceState(null, "", location.pathname + location.search + fragment);
    }

    form.addEventListener("submit", (event) => event.preventDefault());
    form.addEventListener("input", () => {
        keepInAddress();
        calculate();
    });
    window.addEventListener("hashchange", () => {
        fillFromAddress({ all: true });
        calculate();
    });
    // What was typed before this script ran is calculated now.
    fillFromAddress({ all: false });
    keepInAddress();
    calculate();
})();
