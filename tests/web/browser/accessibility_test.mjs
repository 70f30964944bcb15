// SPDX-License-Identifier: MIT
// The page as a screen reader meets it: axe-core finds nothing, light and
// dark, with results, a design that does not fit (the way to make it fit
// and the laminations around it), refused and warned fields, the help and
// the restart question shown; every control and result has a Spanish
// name, each result's with its unit; the log tells only what the program
// adds, nothing while an answer is typed.
import assert from "node:assert/strict";
import { it } from "node:test";
import { axeFindings } from "../support/axe.mjs";
import { areaPrompt, menu } from "../support/dialogue.mjs";
import { answer, browserSuite, fill, openPage, waitForLog } from "../support/page.mjs";

browserSuite("the page for a screen reader", (chromium) => {
    it("axe-core finds nothing, in light and dark, with results, a design, refused fields, the help and the restart question", async () => {
        for (const dark of [false, true]) {
            const view = await openPage(chromium, `#area=5&input_voltage=120&output_voltage=12&mains_voltage=230&frequency=60&secondary_voltage_1=24`
                + "&secondary_current_1=2&secondary_centre_tap_1=1&secondary_voltage_2=6&secondary_current_2=1&load_2=bridge&lamination=EI-57&flux_density=1.7"
                + "&insulation_class=B",
            { dark, language: "es-ES" });
            const { page } = view;
            // It does not fit: the way to make it fit, its button and the
            // laminations around it are shown too.
            await page.waitForFunction(() => document.querySelector("[name=design_warnings]").value !== "" && document.getElementById("flux_density-message")?.textContent !== ""
                && document.querySelector("[name=design_fit_advice]").value !== "" && document.querySelector("#design_alternatives tbody tr"));
            await page.click(".help summary");
            await waitForLog(page, menu);
            await answer(page, "1");
            await waitForLog(page, areaPrompt);
            await fill(page, "input_voltage", "0");
            await fill(page, "secondary_voltage_3", "-1");
            await page.waitForFunction(() => document.querySelector("[name=secondary_voltage_3]").getAttribute("aria-invalid") === "true");
            assert.deepEqual(await axeFindings(page), [], dark ? "dark" : "light");
            await page.click("#restart");
            await page.waitForSelector("#restart-dialog[open]");
            assert.deepEqual(await axeFindings(page), [], `${dark ? "dark" : "light"}, the restart question`);
            await view.close();
        }
    });

    it("every control and result has a Spanish name, each result's with its unit", async () => {
        const view = await openPage(chromium, "#area=5&input_voltage=120&output_voltage=12&mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1");
        const { page } = view;
        await waitForLog(page, menu);
        await page.waitForFunction(() => document.querySelector("[name=design_lamination]").value !== "");
        // What a screen reader finds: the elements shown.
        const named = async (selector) => Promise.all((await page.$$(selector)).map(async (element) => {
            if (!await element.evaluate((shown) => shown.checkVisibility())) return null;
            const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
            return `${node.role} ${node.name}`;
        })).then((names) => names.filter((name) => name !== null));
        const secondary = (k) => [`combobox Secundario ${k}: Carga`, `textbox Secundario ${k}: Voltaje (V)`, `textbox Secundario ${k}: Corriente (A)`,
            `checkbox Secundario ${k}: Toma central`];
        assert.deepEqual(await named("input, select, button:not(dialog button), a, summary, #log"), [
            "textbox Área del núcleo (cm²)", "textbox Voltaje de entrada (V)", "textbox Voltaje de salida (V)",
            "DisclosureTriangle Cómo medir su núcleo", "textbox Voltaje (tensión) de la red (V)", "combobox Frecuencia",
            ...[1, 2, 3, 4].flatMap(secondary), "combobox Lámina (chapa) E-I", "textbox Pared del carrete (mm)", "textbox Alas del carrete (mm)",
            "combobox Acero de las láminas", "textbox Inducción máxima (T)", "textbox Densidad de corriente (A/mm²)", "textbox Factor de apilado",
            "textbox Temperatura del cobre (°C)", "textbox Temperatura ambiente (°C)", "combobox Clase de aislamiento",
            "textbox Vueltas de la bobina de prueba", "textbox Voltaje medido en ella (V)",
            "button Imprimir la hoja de bobinado", "log Diálogo con el programa", "textbox Respuesta", "button Enviar",
            "button Reiniciar", "button Copiar", "link descargar los paquetes",
        ]);
        const results = await named("output");
        assert.deepEqual(results.slice(0, 5), ["status Potencia del núcleo (W)", "status Vueltas del devanado de entrada",
            "status Vueltas del devanado de salida", "status Corriente del primario (A)", "status Corriente del secundario (A)"]);
        for (const name of ["status Lámina y apilado (mm)", "status Margen (mm)", "status Rendimiento (%)", "status Inducción si la deja vacía (T)",
            "status Alambre (hilo) esmaltado (mm) Primario", "status Largo a cortar de cada alambre (m) Secundario 1", "status Regulación (%) Secundario 1"]) {
            assert.ok(results.includes(name), `${name} is not among:\n${results.join("\n")}`);
        }
        assert.deepEqual(results.filter((result) => result === "status " || result === "status"), [], "a result without a name");
        await view.close();
    });

    it("the log tells only what the program adds: typing an answer changes nothing in it", async () => {
        const view = await openPage(chromium);
        const { page } = view;
        await waitForLog(page, menu);
        await page.evaluate(() => {
            window.logChanges = [];
            new MutationObserver((records) => {
                for (const record of records) {
                    window.logChanges.push(record.type === "childList" && record.removedNodes.length === 0
                        ? [...record.addedNodes].map((node) => node.textContent).join("") : `changed: ${record.type}`);
                }
            }).observe(document.getElementById("log"), { childList: true, characterData: true, subtree: true, attributes: true });
        });
        await page.focus("input[name=answer]");
        await page.keyboard.type("12");
        await page.keyboard.press("Backspace");
        assert.deepEqual(await page.evaluate(() => window.logChanges), []);
        await page.keyboard.press("Enter");
        await waitForLog(page, areaPrompt);
        assert.equal((await page.evaluate(() => window.logChanges)).join(""), `1\n${areaPrompt}`);
        await view.close();
    });
});
