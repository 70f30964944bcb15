// SPDX-License-Identifier: MIT
// The design section as a person uses it: by touch on a phone, light and
// dark, at 200 % text, in a Spanish and an English locale. The page shows
// what the design's module gives, under the same names, with the reader's
// separator; only the fields of the core chosen; a refused field marked
// at itself and why there is no design; a design kept in the address and
// opened again from it; and the winding sheet printed on one page, A4 and
// Letter, with every figure, the date and the address, its own numbers
// with the figures' separator. Screenshots of the section (phone and
// desktop, light and dark) and of the printed sheet.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { it } from "node:test";
import { instantiate } from "../../../web/calculator.js";
import { writeFigure } from "../../../web/figures.js";
import { browserSuite, fill, listenToSummaries, openPage, pause, phone, screenshot, sideways, valueOf, waitForAddress } from "../support/page.mjs";
import { embeddedModule } from "../support/site.mjs";

const calculator = await instantiate(WebAssembly.compile(embeddedModule("design-module")));

// What the module gives for the fields as the page holds them.
function moduleResults(fields) {
    calculator.calculate(calculator.fieldNames.map((name) => fields[name]));
    return Object.fromEntries(calculator.resultNames.map((name, index) => [name, calculator.result(index)]));
}
const sentences = new Set(calculator.resultNames.filter((_, index) => calculator.isSentence(index)));

// Every field and every result of the design, as the page holds them.
const designOf = (page) => page.evaluate((fieldNames, resultNames) => {
    const form = document.getElementById("calculation");
    const value = (element) => (element.type === "checkbox" ? (element.checked ? "1" : "") : element.value);
    return {
        fields: Object.fromEntries(fieldNames.map((name) => [name, value(form.elements.namedItem(name))])),
        // A table's rows as the module writes them: its cells between tabs.
        results: Object.fromEntries(resultNames.map((name) => form.elements.namedItem(name) ?? document.getElementById(name)).map((element) => [
            element.name ?? element.id, element.localName === "table"
                ? [...element.tBodies[0].rows].map((row) => [...row.cells].map((cell) => cell.textContent).join("\t")).join("\n") : element.value])),
    };
}, calculator.fieldNames, calculator.resultNames);

// The page shows, result by result, what the module gives for its fields,
// figures with `separator`.
async function assertShowsModule(page, separator) {
    const { fields, results } = await designOf(page);
    const expected = Object.fromEntries(Object.entries(moduleResults(fields))
        .map(([name, text]) => [name, sentences.has(name) ? text : writeFigure(text, separator)]));
    assert.deepEqual(results, expected);
    return results;
}

const designShown = (page) => page.waitForFunction(() => document.querySelector("[name=design_lamination]").value !== "");
const shown = (page, selector) => page.$eval(selector, (element) => element.checkVisibility());

// Four secondaries, the first and the last centre-tapped, the second into
// a bridge and the last a full wave: the fullest sheet.
const four = "#mains_voltage=230&secondary_voltage_1=24&secondary_current_1=2&secondary_centre_tap_1=1&load_2=bridge&secondary_voltage_2=12"
    + "&secondary_current_2=1,5&secondary_voltage_3=5&secondary_current_3=2&load_4=full_wave&secondary_voltage_4=9&secondary_current_4=0,5"
    + "&secondary_centre_tap_4=1";

// The tools of poppler-utils that read a PDF, where they are installed.
const poppler = (() => {
    try {
        execFileSync("pdftotext", ["-v"], { stdio: "ignore" });
        return true;
    } catch {
        return false;
    }
})();

browserSuite("the design section", (chromium) => {
    it("a person designs a transformer by touch on a phone, light and dark, and reads the sheet", async () => {
        for (const dark of [false, true]) {
            const view = await openPage(chromium, "", { viewport: phone, dark, language: "es-ES" });
            const { page } = view;
            await page.waitForFunction(() => document.querySelector("[name=design_missing]").value !== "");
            assert.equal(await shown(page, ".sheet"), false, "a sheet without a design");
            const tapAndType = async (name, text) => {
                await page.tap(`[name=${name}]`);
                await page.keyboard.type(text);
            };
            await tapAndType("mains_voltage", "230");
            await tapAndType("secondary_voltage_1", "12");
            await tapAndType("secondary_current_1", "1");
            await page.tap("label:has(> [name=secondary_centre_tap_1])");
            await designShown(page);
            // Chosen for the person; then a lamination of their own, whose
            // stack they give.
            assert.match(await valueOf(page, "design_lamination"), /^EI-\d+\u00a0×\u00a0\d+,0$/u);
            assert.equal(await shown(page, "[name=stack]"), false);
            await fill(page, "lamination", "EI-48");
            assert.deepEqual(await Promise.all(["stack", "tongue"].map((name) => shown(page, `[name=${name}]`))), [true, false]);
            await tapAndType("stack", "28");
            await page.waitForFunction(() => document.querySelector("[name=design_lamination]").value === "EI-48\u00a0×\u00a028,0");
            const results = await assertShowsModule(page, ",");
            assert.deepEqual([results.design_secondary_turns_1, results.design_secondary_tap_1, results.design_margin], ["116", "58", "0,50"]);
            // Only the secondary given has a column, and the tap its row.
            assert.deepEqual(await Promise.all(["[name=design_secondary_turns_1]", "[name=design_secondary_turns_2]",
                "[name=design_secondary_tap_1]"].map((selector) => shown(page, selector))), [true, false, true]);
            assert.equal(await sideways(page), 0);
            assert.match(await page.$eval(".sheet .note", (note) => note.textContent), /0,05\u00a0mm:\s0,15\u00a0mm son 3 vueltas de cinta, 0,10\u00a0mm/u);
            // The fields as typed, and the sheet.
            for (const [part, name] of [["fieldset:has([name=secondary_voltage_1])", "fields"], [".sheet", "sheet"]]) {
                await page.$eval(part, (element) => element.scrollIntoView());
                await page.screenshot({ path: screenshot(`web-design-phone-${name}${dark ? "-dark" : ""}.png`) });
            }
            await waitForAddress(page, "#mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1&secondary_centre_tap_1=1&lamination=EI-48&stack=28");
            await view.close();
        }
    });

    it("at 200 % text on a phone the sheet reads row by row, without sideways scrolling", async () => {
        const view = await openPage(chromium, `${four}&lamination=EI-66&stack=25`, { viewport: phone, textSize: 32, language: "es-ES" });
        const { page } = view;
        await designShown(page);
        await assertShowsModule(page, ",");
        assert.equal(await sideways(page), 0);
        // Each figure after its winding's name, on the screen's width.
        const cell = await page.$eval("[name=design_secondary_wire_4]", (output) => {
            const box = output.closest("td").getBoundingClientRect();
            return { label: getComputedStyle(output.closest("td"), "::before").content, right: box.right, width: innerWidth };
        });
        assert.equal(cell.label, "\"Secundario 4\"");
        assert.ok(cell.right <= cell.width, JSON.stringify(cell));
        await page.$eval("[name=design_secondary_wire_4]", (output) => output.closest("tr").scrollIntoView());
        await page.screenshot({ path: screenshot("web-design-phone-large-text.png") });
        await view.close();
    });

    it("in an English locale and on a desktop, the same figures with a point; light and dark", async () => {
        for (const dark of [false, true]) {
            // Secondaries 1, 2 and 4: the third, empty, is no winding.
            const address = "#mains_voltage=120&frequency=60&secondary_voltage_1=24&secondary_current_1=2&secondary_centre_tap_1=1"
                + "&load_2=bridge&secondary_voltage_2=12&secondary_current_2=3&secondary_voltage_4=5&secondary_current_4=1"
                + "&lamination=custom&tongue=25&stack=30&window_width=12,5&window_height=37,5&steel=M6";
            const view = await openPage(chromium, address, { dark, language: "en-US" });
            const { page } = view;
            await designShown(page);
            const results = await assertShowsModule(page, ".");
            assert.deepEqual([results.design_lamination, results.design_secondary_turns_3, results.design_steel], ["a medida", "", "M6"]);
            assert.deepEqual(await Promise.all([1, 2, 3, 4].map((k) => shown(page, `#col-secondary-${k}`))), [true, true, false, true]);
            assert.deepEqual(await Promise.all(["stack", "tongue", "window_width", "window_height"].map((name) => shown(page, `[name=${name}]`))),
                [true, true, true, true]);
            // The sheet's own numbers with the figures' point; width and
            // height are the window's alone, not the bobbin's traverse or room.
            const note = await page.$eval(".sheet .note", (element) => element.textContent.replace(/\s+/gu, " "));
            assert.ok(note.includes("cinta de poliéster de 0.05 mm: 0.15 mm son 3 vueltas de cinta, 0.10 mm son 2."), note);
            const labels = await page.$$eval(".sheet label", (elements) => elements.map((label) => label.textContent));
            assert.deepEqual(labels.filter((label) => /\b(Ancho|Alto)\b/u.test(label)), ["Ancho de la ventana (mm)", "Alto de la ventana (mm)"]);
            await page.$eval(".design", (section) => section.scrollIntoView());
            await (await page.$(".design")).screenshot({ path: screenshot(dark ? "web-design-dark.png" : "web-design.png") });
            await view.close();
        }
    });

    it("a refused field is marked at itself, and the section says why there is no design", async () => {
        const view = await openPage(chromium, "#mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1&lamination=EI-48&stack=28", { language: "es-ES" });
        const { page } = view;
        await designShown(page);
        const summaries = await listenToSummaries(page);
        // The field marked, the reason and then the field's hint described.
        const marked = (name) => page.$eval(`[name=${name}]`, (field) => ({
            invalid: field.getAttribute("aria-invalid"),
            message: document.getElementById(field.getAttribute("aria-describedby").split(" ")[0]).textContent,
            hint: document.getElementById(field.getAttribute("aria-describedby").split(" ")[1]).textContent,
        }));
        await fill(page, "stack", "0");
        await page.waitForFunction(() => document.querySelector("[name=design_lamination]").value === "");
        assert.deepEqual(await marked("stack"), { invalid: "true", message: "Tiene que ser mayor que cero.", hint: "Vacío: como la lengüeta, 16,0\u00a0mm." });
        assert.equal(await valueOf(page, "design_missing"), "Para el diseño, corrija los campos marcados.");
        assert.equal(await shown(page, ".sheet"), false);
        // A bobbin whose cheeks leave nothing to wind on.
        await fill(page, "stack", "28");
        await fill(page, "bobbin_cheek", "12");
        await page.waitForFunction(() => document.querySelector("[name=bobbin_cheek]").getAttribute("aria-invalid") === "true");
        assert.deepEqual(await marked("bobbin_cheek"), { invalid: "true", message: "Tan gruesas que no dejan lugar para bobinar entre ellas.",
            hint: "Vacío: las de un carrete moldeado, 0,8\u00a0mm." });
        assert.equal(await page.$eval("[name=stack]", (field) => field.getAttribute("aria-invalid")), null);
        await fill(page, "bobbin_cheek", "");
        // The method's rejection: which winding, and why.
        await fill(page, "secondary_current_1", "500");
        await page.waitForFunction(() => document.querySelector("[name=design_rejection]").value !== "");
        assert.equal(await page.$eval("[name=stack]", (field) => field.getAttribute("aria-invalid")), null);
        assert.equal(await valueOf(page, "design_rejection"), "No hay diseño: el secundario 1 necesitaría más de 12 alambres de 1,6 mm en "
            + "paralelo. Bobínelo con pletina (solera) o alambre rectangular, o pida menos corriente.");
        assert.equal(await valueOf(page, "design_missing"), "");
        // Heard once typing pauses: the reason and the way forward, not the
        // sheet's figures.
        await pause(1500);
        assert.equal((await summaries()).at(-1), "Por qué no hay diseño: No hay diseño: el secundario 1 necesitaría "
            + "más de 12 alambres de 1,6 mm en paralelo. Bobínelo con pletina (solera) o alambre rectangular, o pida menos corriente. "
            + "Para que quepa: Esta carga no cabe en ninguna lámina de la lista, de EI-30 a EI-150 con apilado cuadrado, ni en este núcleo "
            + "subiendo la densidad de corriente hasta 10 A/mm²: repártala entre varios transformadores, o use un núcleo a medida mayor.");
        await fill(page, "secondary_current_1", "1");
        await pause(1500);
        assert.equal((await summaries()).at(-1),
            "Lámina y apilado (mm): EI-48\u00a0×\u00a028,0. ¿Cabe en la ventana?: sí. Margen (mm): 0,50. Rendimiento (%): 79,1");
        await view.close();
    });

    it("the address keeps the design, and opens it again; what it leaves out keeps the page's value", async () => {
        const view = await openPage(chromium, "", { language: "es-ES" });
        const { page } = view;
        await page.waitForFunction(() => document.querySelector("[name=design_missing]").value !== "");
        for (const [name, value] of [["mains_voltage", "220"], ["frequency", "60"], ["secondary_voltage_2", "18"], ["secondary_current_2", "0,8"],
            ["secondary_centre_tap_2", "1"], ["secondary_centre_tap_3", "1"], ["lamination", "custom"], ["tongue", "22"],
            ["window_width", "11"], ["window_height", "33"], ["bobbin_wall", "1,2"], ["steel", "M800-50A"], ["winding_temperature", "100"],
            ["ambient_temperature", "35"]]) await fill(page, name, value);
        await fill(page, "secondary_centre_tap_3", "");
        await designShown(page);
        const address = "#mains_voltage=220&frequency=60&secondary_voltage_2=18&secondary_current_2=0,8&secondary_centre_tap_2=1"
            + "&lamination=custom&tongue=22&window_width=11&window_height=33&bobbin_wall=1,2&steel=M800-50A&winding_temperature=100"
            + "&ambient_temperature=35";
        await waitForAddress(page, address);
        const shownThen = await assertShowsModule(page, ",");
        assert.deepEqual([shownThen.design_bobbin_wall, shownThen.design_default_bobbin_wall, shownThen.design_default_ambient_temperature], ["1,2", "1,0", "25"]);
        const designed = await designOf(page);
        await view.close();

        const again = await openPage(chromium, address, { language: "es-ES" });
        await designShown(again.page);
        assert.deepEqual(await designOf(again.page), designed);
        // An address that leaves the core out: the page's own, chosen for
        // the person; fields of a page before the design are left alone.
        await again.page.evaluate(() => { location.hash = "#mains_voltage=220&secondary_voltage_2=18&secondary_current_2=0,8&regulation=5"; });
        await again.page.waitForFunction(() => document.querySelector("[name=lamination]").value === "auto");
        assert.deepEqual(await Promise.all(["frequency", "secondary_centre_tap_2", "steel", "winding_temperature", "tongue", "bobbin_wall",
            "ambient_temperature"].map((name) => valueOf(again.page, name))), ["50", "", "M400-50A", "", "", "", ""]);
        await designShown(again.page);
        await assertShowsModule(again.page, ",");
        await again.close();
    });

    it("prints the winding sheet alone on one page, A4 and Letter, with every figure, the date and the address", { skip: poppler ? false : "pdftotext not found (poppler-utils)" }, async () => {
        for (const dark of [false, true]) {
            const view = await openPage(chromium, `${four}&flux_density=1,2`, { dark, language: "es-ES" });
            const { page } = view;
            await designShown(page);
            const { results } = await designOf(page);
            assert.notEqual(results.design_secondary_dc_no_load_2, "", "a rectified load's DC");
            const address = await page.evaluate(() => location.href);
            const today = new Intl.DateTimeFormat("es", { dateStyle: "long" }).format(new Date());
            // Black on white, whatever the screen's scheme; on the screen
            // alone, the laminations around the design.
            await page.emulateMediaType("print");
            assert.deepEqual(await page.evaluate(() => [getComputedStyle(document.body).color, getComputedStyle(document.body).backgroundColor]),
                ["rgb(0, 0, 0)", "rgb(255, 255, 255)"], dark ? "dark" : "light");
            const screenOnly = await page.$eval("#design_alternatives", (table) => table.checkVisibility());
            assert.equal(screenOnly, false, "the alternatives printed");
            await page.emulateMediaType(null);
            for (const format of ["A4", "Letter"]) {
                const pdf = screenshot(`winding-sheet-${format}${dark ? "-dark" : ""}.pdf`);
                await page.pdf({ path: pdf, format });
                assert.match(execFileSync("pdfinfo", [pdf], { encoding: "utf8" }), /^Pages:\s+1$/mu, format);
                const text = execFileSync("pdftotext", ["-raw", pdf, "-"], { encoding: "utf8" }).replaceAll("\u00a0", " ");
                const words = text.split(/\s+/u).join(" ");
                const missing = Object.entries(results).filter(([name, figure]) => figure !== "" && !name.startsWith("design_default_")
                    && !["design_missing", "design_alternatives"].includes(name) && !words.includes(figure.replaceAll("\u00a0", " ")));
                assert.deepEqual(missing, [], `${format}: figures not on the sheet`);
                assert.ok(words.includes(`Hoja del ${today}`), `${format}: no date`);
                assert.ok(text.replace(/\s+/gu, "").includes(address), `${format}: no address`);
                for (const elsewhere of ["Cálculo rápido", "El programa", "Imprimir la hoja", "Secundarios, a plena carga"]) {
                    assert.ok(!words.includes(elsewhere), `${format}: ${elsewhere} printed`);
                }
                if (!dark) execFileSync("pdftoppm", ["-png", "-r", "100", "-singlefile", pdf, screenshot(`web-winding-sheet-${format}`)]);
            }
            await view.close();
        }
    });

    it("a design that does not fit: each way to make it fit a tap away on a phone, and the design then fits", async () => {
        const notFitting = "#mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1,5&lamination=EI-48&stack=28";
        const cases = [
            ["Usar esa lámina", { lamination: "EI-60", stack: "20,0", current_density: "" }, "1,01", "lamination"],
            ["Usar esa densidad", { lamination: "EI-48", stack: "28", current_density: "5,95" }, "0,31", "current_density"],
        ];
        for (const [button, fields, margin, focused] of cases) {
            const view = await openPage(chromium, notFitting, { viewport: phone, language: "es-ES" });
            const { page } = view;
            await page.waitForFunction(() => document.querySelector("[name=design_fit_advice]").value !== "");
            assert.equal(await valueOf(page, "design_fit_advice"), "Para que quepa, elija la EI-60 con apilado de 20,0 mm (margen de 1,01 mm), o, "
                + "en este núcleo, suba la densidad de corriente a 5,95 A/mm² (margen de 0,31 mm): el bobinado llegaría a unos 65 °C.");
            await assertShowsModule(page, ",");
            await page.tap(`button.suggestion::-p-text(${button})`);
            await page.waitForFunction(() => document.querySelector("[name=design_fits]").value === "sí");
            assert.deepEqual(Object.fromEntries(await Promise.all(Object.keys(fields).map(async (name) => [name, await valueOf(page, name)]))), fields);
            assert.deepEqual([await valueOf(page, "design_margin"), await valueOf(page, "design_fit_advice")], [margin, ""]);
            assert.equal(await page.evaluate(() => document.activeElement.name), focused, "where the person is now");
            assert.deepEqual(await Promise.all([".advice", "button.suggestion"].map((selector) => shown(page, selector))), [false, false]);
            await assertShowsModule(page, ",");
            await view.close();
        }
    });

    it("a rectified load relabels its secondary's numbers as the DC wanted, and the sheet gives its AC and DC", async () => {
        const view = await openPage(chromium, "#mains_voltage=230&secondary_voltage_1=24&secondary_current_1=2&lamination=EI-84&stack=28", { language: "es-ES" });
        const { page } = view;
        await designShown(page);
        // What the page shows of the label, and what a screen reader hears.
        const labels = () => page.evaluate(() => ["secondary_voltage_1", "secondary_current_1", "secondary_voltage_2"].map((name) => {
            const label = document.querySelector(`label[for=${name}]`);
            return label.innerText.replace(/\s+/gu, " ").trim();
        }));
        const heard = async (name) => (await page.accessibility.snapshot({ root: await page.$(`[name=${name}]`) })).name;
        assert.deepEqual(await labels(), ["Secundario 1: Voltaje (V)", "Secundario 1: Corriente (A)", "Secundario 2: Voltaje (V)"]);
        const dcRows = () => Promise.all(["design_secondary_dc_no_load_1", "design_secondary_dc_full_load_1"].map((name) => shown(page, `[name=${name}]`)));
        assert.deepEqual(await dcRows(), [false, false]);
        for (const load of ["bridge", "full_wave"]) {
            await fill(page, "load_1", load);
            await page.waitForFunction(() => document.querySelector("[name=design_secondary_dc_full_load_1]").value !== "");
            assert.deepEqual(await labels(), ["Secundario 1: Voltaje continuo (V)", "Secundario 1: Corriente continua (A)", "Secundario 2: Voltaje (V)"], load);
            assert.equal(await heard("secondary_voltage_1"), "Secundario 1: Voltaje continuo (V)");
            assert.deepEqual(await dcRows(), [true, true]);
            await assertShowsModule(page, ",");
        }
        assert.equal(await valueOf(page, "design_secondary_tap_1"), String(Number(await valueOf(page, "design_secondary_turns_1")) / 2), "a full wave's tap");
        await fill(page, "load_1", "bridge");
        await page.waitForFunction(() => document.querySelector("[name=design_secondary_ac_voltage_1]").value === "20,8");
        assert.deepEqual(await Promise.all(["design_secondary_dc_no_load_1", "design_secondary_dc_no_load_high_1", "design_secondary_dc_full_load_1"]
            .map((name) => valueOf(page, name))), ["30,8", "34,1", "24,2"]);
        await waitForAddress(page, "#mains_voltage=230&load_1=bridge&secondary_voltage_1=24&secondary_current_1=2&lamination=EI-84&stack=28");
        await fill(page, "load_1", "ac");
        await page.waitForFunction(() => document.querySelector("[name=design_secondary_dc_full_load_1]").value === "");
        assert.deepEqual(await labels(), ["Secundario 1: Voltaje (V)", "Secundario 1: Corriente (A)", "Secundario 2: Voltaje (V)"]);
        await view.close();
    });

    it("the laminations around the design: a row each, keyed by the lamination, each cell by its column, figures with the reader's separator", async () => {
        for (const [language, separator] of [["es-ES", ","], ["en-US", "."]]) {
            const view = await openPage(chromium, "#mains_voltage=230&load_1=bridge&secondary_voltage_1=24&secondary_current_1=2&lamination=EI-84&stack=28",
                { language });
            const { page } = view;
            await page.waitForFunction(() => document.querySelectorAll("#design_alternatives tbody tr").length > 0);
            await assertShowsModule(page, separator);
            const table = await page.$eval("#design_alternatives", (element) => ({
                rows: [...element.tBodies[0].rows].map((row) => row.dataset.lamination),
                columns: [...element.tBodies[0].rows].map((row) => [...row.cells].map((cell) => `${cell.localName} ${cell.dataset.column}`).join(" ")),
                first: [...element.tBodies[0].rows[0].cells].map((cell) => cell.textContent),
                shown: element.checkVisibility(),
            }));
            assert.deepEqual(table.rows, ["EI-76.2", "EI-84", "EI-96", "EI-105", "EI-114"]);
            assert.deepEqual(new Set(table.columns), new Set(["th lamination td stack td fits td margin td efficiency td temperature_rise td mass td rejection"]));
            assert.deepEqual(table.first, [`EI-76${separator}2`, `25${separator}4`, "no", `-3${separator}92`, `85${separator}0`, "39", "1136", ""]);
            assert.equal(table.shown, true);
            // None when nothing is designed.
            await fill(page, "mains_voltage", "");
            await page.waitForFunction(() => document.querySelectorAll("#design_alternatives tbody tr").length === 0);
            assert.equal(await shown(page, "#design_alternatives"), false);
            await view.close();
        }
    });

    it("the button prints the page, and the sheet's date and address are those of when it is printed", async () => {
        const view = await openPage(chromium, "#mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1", { language: "es-ES" });
        const { page } = view;
        await designShown(page);
        await page.evaluate(() => {
            window.printed = 0;
            window.print = () => { ++window.printed; };
        });
        await fill(page, "secondary_voltage_1", "15");
        // Printed before the address has caught up with the typing.
        await page.click("#print-sheet");
        await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
        const address = `${new URL(view.url).origin}/#mains_voltage=230&secondary_voltage_1=15&secondary_current_1=1`;
        assert.deepEqual(await page.evaluate(() => [window.printed, document.getElementById("sheet-address").textContent, location.href]),
            [1, address, address]);
        await view.close();
    });
});

