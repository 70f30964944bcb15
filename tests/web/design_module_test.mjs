// SPDX-License-Identifier: MIT
// The design section's module, as the built page carries it, driven under
// Node as the page drives it (web/calculator.js): fields and results by
// the names that the page keeps, each the name of one element of the
// page; figures with a point (the page puts the reader's separator in its
// place). The page's lists of laminations and steels, the library's. The
// method's worked example figure by figure; a centre tap, several
// secondaries, a custom core, the automatic choice, each checked against
// what it must equal; the defaults of the optional fields; every field
// that gives no design, every rejection; and no figure that is not finite
// or is a negative size, whatever the values.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, it } from "node:test";
import { instantiate } from "../../web/calculator.js";
import { libraryLists } from "../../web/design_table.mjs";
import { embeddedModule, site } from "./support/site.mjs";

const calculator = await instantiate(WebAssembly.compile(embeddedModule("design-module")));
const library = await libraryLists(embeddedModule("design-module"));
const laminations = library.laminations.map(({ name }) => name);
const tongues = library.laminations.map(({ tongue }) => tongue);
const page = fs.readFileSync(path.join(site, "index.html"), "utf8");

// The values that the page's lists start with.
const pageDefaults = { frequency: "50", lamination: "auto", steel: "M400-50A" };

// The results that have a text, and the fields' messages ("!" before one
// that says why the field gives no value), for the fields given (the
// others empty, the lists at the page's own values).
function design(values) {
    const given = { ...pageDefaults, ...values };
    calculator.calculate(calculator.fieldNames.map((name) => given[name] ?? ""));
    const results = {};
    calculator.resultNames.forEach((name, index) => {
        const text = calculator.result(index);
        if (text !== "") results[name] = text;
    });
    const messages = {};
    calculator.fieldNames.forEach((name, index) => {
        const { text, invalid } = calculator.message(index);
        if (text !== "") messages[name] = `${invalid ? "!" : ""}${text}`;
    });
    return { results, messages };
}
const pick = (results, names) => Object.fromEntries(names.map((name) => [name, results[name]]));

const example = { mains_voltage: "230", secondary_voltage_1: "12", secondary_current_1: "1", lamination: "EI-48", stack: "28" };

describe("the design's names", () => {
    it("keep every name that the page has had: an address of an older design opens it still", () => {
        const numbered = (names) => [1, 2, 3, 4].flatMap((k) => names.map((name) => `${name}_${k}`));
        const fields = ["mains_voltage", "frequency", ...numbered(["secondary_voltage", "secondary_current", "secondary_centre_tap"]),
            "lamination", "stack", "tongue", "window_width", "window_height",
            "steel", "flux_density", "current_density", "stacking_factor", "winding_temperature"];
        assert.deepEqual(fields.filter((name) => !calculator.fieldNames.includes(name)), []);
        const results = ["design_lamination", "design_margin", "design_efficiency",
            ...["turns", "wire", "turns_per_layer", "layers", "wire_length", "copper_mass", "resistance"].flatMap((what) =>
                [`design_primary_${what}`, ...numbered([`design_secondary_${what}`])]),
            ...numbered(["design_secondary_tap", "design_regulation"])];
        assert.deepEqual(results.filter((name) => !calculator.resultNames.includes(name)), []);
    });

    it("each field and result of the page's modules is one element of the page, and each of its form's is one of them", async () => {
        const quick = await instantiate(WebAssembly.compile(embeddedModule("form-module")));
        const known = [quick, calculator].flatMap((module) => [...module.fieldNames, ...module.resultNames]);
        assert.deepEqual(known.filter((name, index) => known.indexOf(name) !== index), [], "names given twice");
        const form = page.slice(page.indexOf("<form id=\"calculation\">"), page.indexOf("</form>"));
        const elements = [...form.matchAll(/<(?:input|select|output)\b[^>]*?\sname="([^"]+)"/gu)].map(([, name]) => name);
        const count = (name) => elements.filter((element) => element === name).length;
        const notOnce = known.filter((name) => count(name) !== 1).map((name) => `${name} (${count(name)})`);
        assert.deepEqual(notOnce, [], `the page has not one element of each of these names: ${notOnce.join(", ")}`);
        const unknown = elements.filter((name) => !known.includes(name));
        assert.deepEqual(unknown, [], `no module has these names of the page's elements: ${unknown.join(", ")}`);
    });

    it("the page's lists are the library's laminations and steels, in its order; each lamination by its tongue", () => {
        const options = (name) => [...new RegExp(`<select id="${name}"[^>]*>(.*?)</select>`, "su").exec(page)[1]
            .matchAll(/<option value="([^"]+)"[^>]*>([^<]*)<\/option>/gu)].map(([, value, text]) => [value, text]);
        assert.deepEqual(options("lamination").map(([value]) => value), ["auto", ...laminations, "custom"]);
        assert.deepEqual(options("steel").map(([value]) => value), library.steels);
        // The texts as they have always been.
        const texts = Object.fromEntries([...options("lamination"), ...options("steel")]);
        assert.deepEqual([texts["EI-30"], texts["EI-76.2"], texts["EI-133.2"], texts["EI-150"], texts["M400-50A"], texts.M6, texts["M800-50A"]], [
            "EI-30: lengüeta de 10 mm", "EI-76,2: lengüeta de 25,4 mm", "EI-133,2: lengüeta de 44,4 mm", "EI-150: lengüeta de 50 mm",
            "M400-50A: silicio, grano no orientado, 0,50 mm", "M6: silicio, grano orientado, 0,35 mm", "M800-50A: no orientado, de pérdidas altas, 0,50 mm"]);
        for (const [name, tongue] of laminations.map((name, row) => [name, tongues[row]])) {
            assert.equal(texts[name], `${name.replace(".", ",")}: lengüeta de ${String(tongue).replace(".", ",")} mm`);
            // Left empty, the stack is square: as wide as the tongue.
            const light = { ...example, secondary_current_1: "0.1" };  // a load that every lamination carries
            assert.equal(design({ ...light, lamination: name, stack: "" }).results.design_lamination,
                `${name}\u00a0×\u00a0${tongue.toFixed(1)}`);
        }
    });
});

describe("a design", () => {
    it("the method's worked example: 230 V 50 Hz, 12 V 1 A, EI-48 stacked 28 mm", () => {
        const { results, messages } = design(example);
        assert.deepEqual(messages, {});
        // As the method's appendix works them out by hand.
        const expected = {
            design_lamination: "EI-48\u00a0×\u00a028.0", design_net_area: "4.26", design_current_density: "4.15",
            design_turns_per_volt: "8.14", design_actual_flux_density: "1.30", design_iron_mass: "315", design_iron_loss: "1.07",
            design_bobbin_wall: "0.8", design_traverse: "21.9", design_room: "6.45",
            design_primary_turns: "1872", design_primary_wire: "0.150", design_primary_overall_diameter: "0.171",
            design_primary_awg: "34", design_primary_turns_per_layer: "121", design_primary_layers: "16",
            design_primary_interlayer_film: "no", design_primary_insulation: "0.15", design_primary_wire_length: "198.5",
            design_primary_copper_mass: "31", design_primary_resistance: "193", design_primary_current: "0.0661",
            design_secondary_turns_1: "115", design_secondary_wire_1: "0.560", design_secondary_overall_diameter_1: "0.606",
            design_secondary_awg_1: "23", design_secondary_turns_per_layer_1: "34", design_secondary_layers_1: "4",
            design_secondary_interlayer_film_1: "no", design_secondary_insulation_1: "0.10", design_secondary_wire_length_1: "14.6",
            design_secondary_copper_mass_1: "32", design_secondary_resistance_1: "1.00", design_secondary_current_1: "1.00",
            design_secondary_full_load_voltage_1: "12.02", design_secondary_no_load_voltage_1: "14.13", design_regulation_1: "17.5",
            design_fits: "sí", design_margin: "0.50", design_efficiency: "79.1", design_copper_loss: "2.11",
            design_input_power: "15.20", design_output_power: "12.02", design_temperature_rise: "23.7", design_copper_mass: "63",
        };
        assert.deepEqual(pick(results, Object.keys(expected)), expected);
        assert.equal(results.design_secondary_tap_1, undefined, "a tap without a centre tap");
        assert.equal(results.design_warnings, undefined);
        assert.deepEqual(Object.keys(results).filter((name) => /_[234]$/u.test(name)), [], "figures of secondaries not given");
    });

    it("a centre tap: the winding's turns made even, the tap at half of them", () => {
        const { results } = design({ ...example, secondary_centre_tap_1: "1" });
        assert.deepEqual(pick(results, ["design_secondary_turns_1", "design_secondary_tap_1"]),
            { design_secondary_turns_1: "116", design_secondary_tap_1: "58" });
        assert.ok(Number(results.design_secondary_full_load_voltage_1) >= 12, results.design_secondary_full_load_voltage_1);
        // The tap does not need a secondary that is not ticked.
        const two = design({ ...example, secondary_voltage_2: "6", secondary_current_2: "0,5", secondary_centre_tap_2: "1" }).results;
        assert.equal(two.design_secondary_tap_1, undefined);
        assert.equal(Number(two.design_secondary_tap_2) * 2, Number(two.design_secondary_turns_2));
    });

    it("several secondaries, wound in the order given; one whose voltage and current are empty is no winding", () => {
        const { results, messages } = design({ ...example, secondary_voltage_3: "5", secondary_current_3: "2",
            secondary_centre_tap_2: "1", secondary_centre_tap_4: "1" });
        assert.deepEqual(messages, {});
        assert.deepEqual([1, 2, 3, 4].map((k) => results[`design_secondary_turns_${k}`] !== undefined), [true, false, true, false]);
        // The primary first, under three layers of tape; the last winding
        // under the outer wrap, another under one layer.
        assert.deepEqual(pick(results, ["design_primary_insulation", "design_secondary_insulation_1", "design_secondary_insulation_3"]),
            { design_primary_insulation: "0.15", design_secondary_insulation_1: "0.05", design_secondary_insulation_3: "0.10" });
        for (const k of [1, 3]) assert.ok(results[`design_regulation_${k}`], `secondary ${k}`);
        // Input power is the output delivered and the losses, as written.
        const watts = ["design_input_power", "design_output_power", "design_copper_loss", "design_iron_loss"].map((name) => Number(results[name]));
        assert.ok(Math.abs(watts[0] - watts[1] - watts[2] - watts[3]) <= 0.015, watts.join(" "));
    });

    it("a custom core of a lamination's own measures is that lamination", () => {
        const lamination = design(example).results;
        const custom = design({ ...example, lamination: "custom", tongue: "16", window_width: "8", window_height: "24" }).results;
        assert.equal(custom.design_lamination, "a medida");
        assert.deepEqual({ ...custom, design_lamination: "" }, { ...lamination, design_lamination: "" });
        // An empty stack is square, as for a lamination.
        const square = design({ ...example, lamination: "custom", stack: "", tongue: "16", window_width: "8", window_height: "24" }).results;
        assert.equal(square.design_stack, "16.0");
        assert.equal(design({ ...example, stack: "" }).results.design_lamination, "EI-48\u00a0×\u00a016.0");
    });

    it("choose for me: the first lamination of the list, square stacked, that fits", () => {
        const loads = [
            { mains_voltage: "230", secondary_voltage_1: "12", secondary_current_1: "1" },
            { mains_voltage: "120", frequency: "60", secondary_voltage_1: "24", secondary_current_1: "3", secondary_centre_tap_1: "1",
                secondary_voltage_2: "12", secondary_current_2: "4", secondary_voltage_3: "5", secondary_current_3: "2" },
        ];
        for (const load of loads) {
            const chosen = design(load).results;
            const [name, stack] = chosen.design_lamination.split("\u00a0×\u00a0");
            const row = laminations.indexOf(name);
            assert.ok(row > 0, chosen.design_lamination);
            assert.equal(Number(stack), tongues[row]);
            const { design_default_stack: square, ...byHand } = design({ ...load, lamination: name, stack }).results;
            assert.deepEqual(byHand, chosen, "the same as the lamination chosen by hand");
            assert.equal(square, stack);
            const smaller = design({ ...load, lamination: laminations[row - 1], stack: String(tongues[row - 1]) }).results;
            assert.ok(smaller.design_fits === "no" || smaller.design_rejection, `${laminations[row - 1]} fits too`);
        }
    });

    it("the optional fields, left empty, are the method's defaults, and the page shows them", () => {
        const defaults = ["design_default_stack", "design_default_bobbin_wall", "design_default_bobbin_cheek",
            "design_default_flux_density", "design_default_current_density", "design_default_stacking_factor",
            "design_default_winding_temperature", "design_default_ambient_temperature"];
        assert.deepEqual(pick(design(example).results, defaults), {
            design_default_stack: "16.0", design_default_bobbin_wall: "0.8", design_default_bobbin_cheek: "0.8",
            design_default_flux_density: "1.30", design_default_current_density: "4.15", design_default_stacking_factor: "0.95",
            design_default_winding_temperature: "75", design_default_ambient_temperature: "25" });
        for (const [steel, flux] of [["M6", "1.50"], ["M800-50A", "1.10"]]) {
            const { results } = design({ ...example, steel });
            assert.deepEqual(pick(results, ["design_default_flux_density", "design_flux_density", "design_steel"]),
                { design_default_flux_density: flux, design_flux_density: flux, design_steel: steel });
        }
        // The moulded bobbin of the tongue given, before there is a design;
        // of the lamination chosen, once there is one.
        const custom = { ...example, lamination: "custom", tongue: "25", window_width: "12,5", window_height: "37,5" };
        assert.deepEqual(pick(design({ ...custom, secondary_current_1: "" }).results, ["design_default_bobbin_wall", "design_default_bobbin_cheek"]),
            { design_default_bobbin_wall: "1.0", design_default_bobbin_cheek: "1.0" });
        const chosen = design({ mains_voltage: "230", secondary_voltage_1: "60", secondary_current_1: "3" }).results;
        assert.deepEqual([chosen.design_lamination, chosen.design_default_bobbin_wall, chosen.design_bobbin_wall], ["EI-105\u00a0×\u00a035.0", "1.2", "1.2"]);
        // Before there is a design, what needs none.
        assert.deepEqual(Object.keys(design({}).results).filter((name) => name.startsWith("design_default_")),
            ["design_default_flux_density", "design_default_stacking_factor", "design_default_winding_temperature", "design_default_ambient_temperature"]);
        // The defaults typed give the same design.
        const typed = design({ ...example, bobbin_wall: "0,8", bobbin_cheek: "0.8", flux_density: "1,3", stacking_factor: "0.95",
            winding_temperature: "75", ambient_temperature: "25" });
        assert.deepEqual(typed, design(example));
        assert.equal(design({ ...example, flux_density: "1.1" }).results.design_flux_density, "1.10");
    });

    it("a bobbin of one's own: the wall and the cheeks as given, and the room and the traverse that they leave", () => {
        const figures = ["design_bobbin_wall", "design_bobbin_cheek", "design_room", "design_traverse", "design_primary_turns_per_layer"];
        // EI-48: a window 8 mm wide and 24 mm high; room w - 0.75 - wall,
        // traverse h - 0.5 - 2 cheeks.
        assert.deepEqual(pick(design(example).results, figures), { design_bobbin_wall: "0.8", design_bobbin_cheek: "0.8",
            design_room: "6.45", design_traverse: "21.9", design_primary_turns_per_layer: "121" });
        const thick = design({ ...example, bobbin_wall: "1,5" }).results;
        assert.deepEqual(pick(thick, [...figures, "design_fits"]), { design_bobbin_wall: "1.5", design_bobbin_cheek: "0.8",
            design_room: "5.75", design_traverse: "21.9", design_primary_turns_per_layer: "121", design_fits: "no" });
        assert.deepEqual(pick(design({ ...example, bobbin_cheek: "2" }).results, figures), { design_bobbin_wall: "0.8",
            design_bobbin_cheek: "2.0", design_room: "6.45", design_traverse: "19.5", design_primary_turns_per_layer: "108" });
    });

    it("the ambient temperature moves the winding's estimate, and nothing else", () => {
        const warm = design({ ...example, ambient_temperature: "40" }).results;
        const usual = design(example).results;
        assert.deepEqual(pick(warm, ["design_temperature_rise", "design_temperature_estimate"]),
            { design_temperature_rise: "23.7", design_temperature_estimate: "63.7" });
        assert.deepEqual({ ...warm, design_temperature_estimate: "" }, { ...usual, design_temperature_estimate: "" });
    });
});

describe("no design", () => {
    it("each field that gives none says why, at the field, every one at once, and the section says what to do", () => {
        const refused = "Para el diseño, corrija los campos marcados.";
        const positive = "!Tiene que ser mayor que cero.";
        const number = "!Escriba un solo número, como 5 o 3,5.";
        const list = "!Elija una de la lista.";
        const cases = [
            [{}, {}, "Para el diseño faltan el voltaje de la red y un secundario, con su voltaje y su corriente."],
            [{ mains_voltage: "230", secondary_voltage_2: "12" }, { secondary_current_2: "Falta la corriente de este secundario." },
                "Para el diseño falta la corriente del secundario 2."],
            [{ secondary_current_1: "1", lamination: "custom", tongue: "16" }, { secondary_voltage_1: "Falta el voltaje de este secundario." },
                "Para el diseño faltan el voltaje de la red, el voltaje del secundario 1, el ancho de la ventana y el alto de la ventana."],
            [{ mains_voltage: "0", secondary_voltage_1: "-12", secondary_current_1: "0" },
                { mains_voltage: positive, secondary_voltage_1: positive, secondary_current_1: positive }, refused],
            [{ ...example, mains_voltage: "1e400", secondary_current_1: "1 A", stack: "5,5,1" },
                { mains_voltage: "!El número es demasiado grande.", secondary_current_1: number, stack: number }, refused],
            [{ ...example, frequency: "55" }, { frequency: "!Elija 50 o 60 Hz." }, refused],
            [{ ...example, frequency: "" }, { frequency: "!Elija 50 o 60 Hz." }, refused],
            [{ ...example, lamination: "EI-99" }, { lamination: list }, refused],
            [{ ...example, steel: "M270-35A" }, { steel: list }, refused],
            [{ ...example, stack: "0" }, { stack: positive }, refused],
            [{ ...example, stack: "1000,5" }, { stack: "!Tiene que ser de 1000 mm como mucho." }, refused],
            [{ ...example, lamination: "custom", tongue: "16", stack: "28", window_width: "1,5", window_height: "2" },
                { window_width: "!Tan estrecha que no deja lugar al carrete y sus holguras.",
                    window_height: "!Tan corta que no deja lugar a las alas del carrete." }, refused],
            [{ ...example, lamination: "custom", tongue: "-1", window_width: "0", window_height: "24" },
                { tongue: positive, window_width: positive }, refused],
            // An empty stack is not refused for the tongue that it follows.
            [{ ...example, lamination: "custom", tongue: "-1", stack: "", window_width: "8", window_height: "24" }, { tongue: positive }, refused],
            // Every refused value at once, whichever secondaries are given.
            [{ mains_voltage: "230", secondary_voltage_2: "12", secondary_current_2: "1", secondary_voltage_3: "0", secondary_current_3: "1",
                lamination: "EI-48", stack: "0" }, { secondary_voltage_3: positive, stack: positive }, refused],
            [{ ...example, flux_density: "0" }, { flux_density: positive }, refused],
            [{ ...example, flux_density: "2,6" }, { flux_density: "!Ningún acero llega a más de 2,5 T." }, refused],
            [{ ...example, current_density: "-3" }, { current_density: positive }, refused],
            [{ ...example, stacking_factor: "1.01" }, { stacking_factor: "!Es la parte de hierro del apilado: 1 como mucho." }, refused],
            [{ ...example, stacking_factor: "0" }, { stacking_factor: positive }, refused],
            [{ ...example, winding_temperature: "-41" }, { winding_temperature: "!Tiene que estar entre -40 y 220 °C." }, refused],
            [{ ...example, winding_temperature: "221" }, { winding_temperature: "!Tiene que estar entre -40 y 220 °C." }, refused],
            [{ ...example, ambient_temperature: "-40,5" }, { ambient_temperature: "!Tiene que estar entre -40 y 85 °C." }, refused],
            [{ ...example, ambient_temperature: "86" }, { ambient_temperature: "!Tiene que estar entre -40 y 85 °C." }, refused],
            [{ ...example, bobbin_wall: "-0,1", bobbin_cheek: "1000,5" },
                { bobbin_wall: "!No puede ser negativo.", bobbin_cheek: "!Tiene que ser de 1000 mm como mucho." }, refused],
            // EI-48: 8 mm of window leave 7.25 mm beside the tube; 24 mm of
            // window height, 23.5 mm between the cheeks.
            [{ ...example, bobbin_wall: "7,25", bobbin_cheek: "11.75" },
                { bobbin_wall: "!Tan gruesa que no deja lugar al bobinado en la ventana.",
                    bobbin_cheek: "!Tan gruesas que no dejan lugar para bobinar entre ellas." }, refused],
        ];
        for (const [values, messages, missing] of cases) {
            const { results } = design(values);
            assert.deepEqual({ messages: design(values).messages, results },
                { messages, results: { ...pick(results, Object.keys(results).filter((name) => name.startsWith("design_default_"))), design_missing: missing } },
                JSON.stringify(values));
        }
    });

    it("fields of another core than the one chosen are not read", () => {
        const { messages, results } = design({ ...example, tongue: "x", window_width: "-1" });
        assert.deepEqual(messages, {});
        assert.equal(results.design_primary_turns, "1872");
        assert.deepEqual(design({ mains_voltage: "230", secondary_voltage_1: "12", secondary_current_1: "1", stack: "0" }).messages, {});
    });

    it("a flux density outside what the steels' losses are given for is warned of, and designed with", () => {
        for (const flux of ["0,79", "1.61"]) {
            const { messages, results } = design({ ...example, flux_density: flux });
            assert.deepEqual(messages, { flux_density: "Fuera de 0,8 a 1,6 T, donde valen las pérdidas del acero; el diseño se calcula igual." });
            assert.ok(results.design_primary_turns, flux);
        }
        for (const flux of ["0.8", "1,6"]) assert.deepEqual(design({ ...example, flux_density: flux }).messages, {}, flux);
    });

    it("each rejection by the method says which winding and why", () => {
        const load = { mains_voltage: "230", secondary_voltage_1: "12", secondary_current_1: "1" };
        const cases = [
            [{ ...load, secondary_voltage_2: "12", secondary_current_2: "500", lamination: "EI-150", stack: "50" },
                "No hay diseño: el secundario 2 necesitaría más de 12 alambres de 1,6 mm en paralelo. Bobínelo con pletina (solera) o alambre rectangular, o pida menos corriente."],
            [{ ...load, secondary_current_1: "10", lamination: "custom", tongue: "10", stack: "10", window_width: "20", window_height: "2,2" },
                "No hay diseño: en el carrete no cabe ni una vuelta por capa del alambre del primario. Elija un núcleo con la ventana más alta."],
            [{ ...load, secondary_current_1: "10", lamination: "custom", tongue: "10", stack: "10", window_width: "20", window_height: "3" },
                "No hay diseño: en el carrete no cabe ni una vuelta por capa del alambre del secundario 1. Elija un núcleo con la ventana más alta."],
            [{ ...load, secondary_voltage_1: "100", secondary_current_1: "0,001", secondary_voltage_3: "0,5", secondary_current_3: "2",
                lamination: "EI-30", current_density: "500" },
                "No hay diseño: el secundario 3 pierde todo su voltaje en su propia resistencia. Pida menos corriente o elija un núcleo mayor."],
            [{ ...load, mains_voltage: "1e-9", lamination: "EI-48" },
                "No hay diseño: el secundario 1 tendría menos de una vuelta o más de mil millones."],
            [{ ...load, mains_voltage: "1e12", lamination: "EI-48" },
                "No hay diseño: el primario tendría menos de una vuelta o más de mil millones."],
            [{ ...load, secondary_voltage_1: "24", secondary_current_1: "60" },
                "No hay diseño: ninguna lámina de la lista, de EI-30 a EI-150 con apilado cuadrado, aloja este bobinado. Elija una con más apilado, o un núcleo a medida."],
        ];
        for (const [values, sentence] of cases) {
            const { messages, results } = design(values);
            assert.deepEqual({ messages, rejection: results.design_rejection, primary: results.design_primary_turns },
                { messages: {}, rejection: sentence, primary: undefined }, JSON.stringify(values));
        }
    });

    it("a design that does not fit, or runs hot, says so", () => {
        const tooFull = "No cabe: el bobinado es más grueso que el lugar que deja la ventana.";
        const hot = "Se calentaría más que la temperatura del cobre supuesta: las resistencias serían algo mayores y el voltaje a plena carga algo menor.";
        const cases = [
            [{ stack: "16", secondary_current_1: "1,5" }, "no", tooFull],
            [{ stack: "16", secondary_current_1: "2" }, "no", `${tooFull} ${hot}`],
            [{ stack: "20", current_density: "10" }, "sí", hot],
        ];
        for (const [changes, fits, warnings] of cases) {
            const { results } = design({ ...example, ...changes });
            assert.deepEqual(pick(results, ["design_fits", "design_warnings"]), { design_fits: fits, design_warnings: warnings });
            assert.match(results.design_margin, fits === "no" ? /^-\d+\.\d\d$/u : /^\d+\.\d\d$/u);
        }
    });
});

describe("figures", () => {
    it("are never infinite, not a number or a negative size, whatever the values", () => {
        const magnitudes = ["1e-300", "1e-6", "0,5", "230", "1e6", "1e300"];
        const cores = [{}, { lamination: "EI-30", stack: "1e-3" }, { lamination: "EI-150", stack: "1000" },
            { lamination: "custom", tongue: "1000", stack: "0,01", window_width: "1000", window_height: "1000" }];
        const figure = /^(-?\d+(\.\d+)?|\d+\u00a0×\u00a0\d+(\.\d+)?|EI-[\d.]+\u00a0×\u00a0\d+\.\d|a medida|no|sí|M[\w-]+)$/u;
        let designs = 0;
        for (const core of cores) {
            for (const mains of magnitudes) {
                for (const volts of magnitudes) {
                    for (const amperes of magnitudes) {
                        const { results } = design({ ...core, mains_voltage: mains, secondary_voltage_1: volts, secondary_current_1: amperes,
                            current_density: amperes === "0,5" ? "1e-3" : "" });
                        if (results.design_primary_turns) ++designs;
                        for (const [name, text] of Object.entries(results)) {
                            if (["design_missing", "design_rejection", "design_warnings"].includes(name)) continue;
                            assert.match(text, figure, `${name} for ${JSON.stringify({ core, mains, volts, amperes })}`);
                            if (name !== "design_margin") assert.doesNotMatch(text, /^-/u, name);
                        }
                    }
                }
            }
        }
        assert.ok(designs > 20, `only ${designs} designs among the values`);
    });
});
