// SPDX-License-Identifier: MIT
// The quick form over the calculator's own module: every change of a field
// sends all fields to it and shows every result and message it gives back.
// Fields and results are found by the names that the module gives, so this
// file knows none of them. The fields also live in the page's address, as a
// fragment (#area=5&input_voltage=120), so that a link gives the same form
// and the offline cache serves the page whatever the values.
"use strict";
(() => {
    const form = document.getElementById("calculation");
    const encoder = new TextEncoder();
    let calculator = null;  // the module, once it is ready
    let fieldNames = [];
    let resultNames = [];

    // Names that the module gives, from index 0 until it gives none.
    const namesOf = (name) => {
        const names = [];
        for (let at = name(0); at !== 0; at = name(names.length)) names.push(calculator.UTF8ToString(at));
        return names;
    };
    const element = (name) => {
        const found = form.elements.namedItem(name);
        if (!found) throw new Error(`the form has no element named ${name}`);
        return found;
    };

    function calculate() {
        if (!calculator) return;  // typed while loading: calculated once it is ready
        fieldNames.forEach((name, index) => {
            const bytes = encoder.encode(element(name).value);
            calculator.HEAPU8.set(bytes, calculator._form_field_text(index, bytes.length));
        });
        calculator._form_calculate();
        fieldNames.forEach((name, index) => {
            const field = element(name);
            const message = calculator.UTF8ToString(calculator._form_field_message(index));
            if (message) field.setAttribute("aria-invalid", "true");
            else field.removeAttribute("aria-invalid");
            document.getElementById(field.getAttribute("aria-describedby")).textContent = message;
        });
        resultNames.forEach((name, index) => {
            element(name).value = calculator.UTF8ToString(calculator._form_result_text(index));
        });
    }

    const fields = () => [...form.elements].filter((field) => field.localName === "input");

    // From the fragment; on opening the page only into fields that the
    // person has not typed into yet, so that nothing typed while the page
    // loads is lost.
    function fillFromAddress({ all }) {
        const values = new URLSearchParams(location.hash.slice(1));
        for (const field of fields()) {
            if (!all && field.value !== field.defaultValue) continue;
            const value = values.get(field.name) ?? "";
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
    fillFromAddress({ all: false });
    keepInAddress();

    // Emscripten gives its module's promise as "ready" up to 3.1.x (as
    // Debian has it), and the promise itself later.
    const created = createZelpomixForm({ wasmBinary: zelpomixModuleBytes("form-module") });
    Promise.resolve(created.ready ?? created).then((module) => {
        calculator = module;
        fieldNames = namesOf(module._form_field_name);
        resultNames = namesOf(module._form_result_name);
        calculate();
    });
})();
