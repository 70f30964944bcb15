// SPDX-License-Identifier: MIT
// The design section's module, as the built page carries it, driven under
// Node as the page drives it (web/calculator.js): fields and results by
// the names that the page keeps, each the name of one element of the
// page; figures with a point (the page puts the reader's separator in its
// place). The page's lists of laminations and steels, the library's. The
// method's worked example figure by figure; a centre tap, several
// secondaries, a custom core, the automatic choice, each checked against
// what it must equal; the defaults of the optional fields; every field
// that gives no design, every rejection; the method's rectified example
// figure by figure, a full wave, a test coil, the insulation classes, the
// way to make a given core fit (each way given back fits as it said) and
// the laminations around a design; and no figure that is not finite or is
// a negative size, whatever the values.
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

// The values that the page's lists start with, as the page has them.
const pageDefaults = Object.fromEntries([...page.matchAll(/<select id="[^"]+" name="([^"]+)">(.*?)<\/select>/gsu)]
    .map(([, name, options]) => [name, /<option value="([^"]*)" selected>/u.exec(options)[1]]));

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
        // A result that is a table is the table of its id.
        const elements = [...form.matchAll(/<(?:(?:input|select|output)\b[^>]*?\sname|table\b[^>]*?\sid)="([^"]+)"/gu)].map(([, name]) => name);
        const count = (name) => elements.filter((element) => element === name).length;
        const notOnce = known.filter((name) => count(name) !== 1).map((name) => `${name} (${count(name)})`);
        assert.deepEqual(notOnce, [], `the page has not one element of each of these names: ${notOnce.join(", ")}`);
        const unknown = elements.filter((name) => !known.includes(name));
        assert.deepEqual(unknown, [], `no module has these names of the page's elements: ${unknown.join(", ")}`);
    });

    it("the page's lists are the library's laminations and steels, in its order; each lamination by its tongue", () => {
        const options = (name) => [...new RegExp(`<select id="${name}"[^>]*>(.*?)</select>`, "su").exec(page)[1]
            .matchAll(/<option value="([^"]*)"[^>]*>([^<]*)<\/option>/gu)].map(([, value, text]) => [value, text]);
        assert.deepEqual(options("lamination").map(([value]) => value), ["auto", ...laminations, "custom"]);
        assert.deepEqual(options("steel").map(([value]) => value), library.keys.steel);
        for (const k of [1, 2, 3, 4]) assert.deepEqual(options(`load_${k}`).map(([value]) => value), library.keys.load);
        // Not said, or one of the library's classes.
        assert.deepEqual(options("insulation_class").map(([value]) => value), ["", ...library.keys.insulation_class]);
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

// The alternatives' rows as the page writes them: [lamination, stack, fits,
// margin, efficiency, temperature rise, mass, rejection].
const alternativesOf = (results) => (results.design_alternatives ?? "").split("\n").filter(Boolean).map((row) => row.split("\t"));

describe("version 2: rectified loads, the test coil, the insulation class, the sheet's figures", () => {
    const bridge = { mains_voltage: "230", secondary_voltage_1: "24", secondary_current_1: "2", load_1: "bridge", lamination: "EI-84", stack: "28" };

    it("the method's rectified example: 230 V 50 Hz, 24 V DC 2 A from a bridge, EI-84 stacked 28 mm, figure by figure", () => {
        const { results, messages } = design(bridge);
        assert.deepEqual(messages, {});
        // As the method's appendix B works them out by hand.
        const expected = {
            design_lamination: "EI-84\u00a0×\u00a028.0", design_fits: "sí", design_margin: "0.21", design_efficiency: "86.8",
            design_net_area: "7.45", design_current_density: "3.39", design_turns_per_volt: "4.65", design_actual_flux_density: "1.30",
            design_iron_mass: "963", design_iron_loss: "3.27", design_bobbin_wall: "1.0", design_traverse: "39.5", design_room: "12.25",
            design_primary_turns: "1070", design_primary_wire: "0.400", design_primary_overall_diameter: "0.439",
            design_primary_turns_per_layer: "85", design_primary_layers: "13", design_primary_interlayer_film: "no",
            design_primary_build: "6.28", design_primary_build_nominal: "5.71", design_primary_insulation: "0.15",
            design_primary_build_after: "6.44", design_primary_strand_length: "167.2", design_primary_buy_length: "167.2",
            design_primary_buy_mass: "187", design_primary_wire_length: "151.9", design_primary_copper_mass: "170",
            design_primary_resistance: "20.8", design_primary_current: "0.378",
            design_secondary_turns_1: "108", design_secondary_wire_1: "1.180", design_secondary_overall_diameter_1: "1.246",
            design_secondary_turns_per_layer_1: "30", design_secondary_layers_1: "4", design_secondary_build_1: "5.48",
            design_secondary_build_nominal_1: "4.98", design_secondary_insulation_1: "0.10", design_secondary_build_after_1: "12.04",
            design_secondary_strand_length_1: "21.7", design_secondary_buy_length_1: "21.7", design_secondary_buy_mass_1: "211",
            design_secondary_wire_length_1: "19.7", design_secondary_copper_mass_1: "192", design_secondary_resistance_1: "0.306",
            // The winding's own current is the AC one, 1.8 times the DC.
            design_secondary_current_1: "3.60", design_secondary_ac_voltage_1: "20.8", design_secondary_ac_current_1: "3.60",
            design_secondary_full_load_voltage_1: "20.95", design_secondary_no_load_voltage_1: "23.21", design_regulation_1: "10.8",
            design_secondary_dc_no_load_1: "30.8", design_secondary_dc_no_load_high_1: "34.1", design_secondary_dc_full_load_1: "24.2",
            design_copper_loss: "8.16", design_input_power: "86.85", design_output_power: "75.41", design_temperature_rise: "31.5",
            design_temperature_estimate: "56.5", design_insulation_class: "A (supuesta)", design_winding_limit: "100",
        };
        assert.deepEqual(pick(results, Object.keys(expected)), expected);
        // It fits: no way to make it fit, no warning, no tap.
        assert.deepEqual(Object.keys(results).filter((name) => /^design_(fit_|warnings|test_|secondary_tap)/u.test(name)), []);
        assert.deepEqual(alternativesOf(results), [
            ["EI-76.2", "25.4", "no", "-3.92", "85.0", "39", "1136", ""],
            ["EI-84", "28.0", "sí", "0.21", "86.8", "32", "1325", ""],
            ["EI-96", "32.0", "sí", "4.77", "87.5", "26", "1743", ""],
            ["EI-105", "35.0", "sí", "8.76", "86.9", "25", "2145", ""],
            ["EI-114", "38.0", "sí", "10.45", "86.2", "23", "2672", ""],
        ]);
        // The lamination that the method chooses for this load.
        const { stack, lamination, ...load } = bridge;
        assert.deepEqual([stack, lamination], ["28", "EI-84"]);
        assert.equal(design(load).results.design_lamination, "EI-84\u00a0×\u00a028.0");
    });

    it("a full wave: the winding centre-tapped whether its box is ticked or not, the tap where it falls, the primary lighter", () => {
        // The maker's own example: 5 V DC 2 A gives 10.2 V 2.4 A.
        const fullWave = { mains_voltage: "230", secondary_voltage_1: "5", secondary_current_1: "2", load_1: "full_wave", lamination: "EI-48", stack: "16" };
        const { results, messages } = design(fullWave);
        assert.deepEqual(messages, {});
        assert.deepEqual(design({ ...fullWave, secondary_centre_tap_1: "1" }).results, results);
        const figures = (names) => names.map((name) => Number(results[`design_secondary_${name}_1`]));
        const [turns, tap, layer, turn, perLayer] = figures(["turns", "tap", "tap_layer", "tap_layer_turn", "turns_per_layer"]);
        assert.deepEqual([results.design_secondary_ac_voltage_1, results.design_secondary_ac_current_1], ["10.2", "2.40"]);
        assert.deepEqual([tap * 2, layer, turn], [turns, Math.ceil(tap / perLayer), tap - (layer - 1) * perLayer]);
        // Its DC from its AC: the peak of half the winding less a diode, and
        // the full-load AC read back; the page's figures are rounded.
        const [noLoad, fullLoad, dc, dcHigh, dcFull] = figures(["no_load_voltage", "full_load_voltage", "dc_no_load", "dc_no_load_high", "dc_full_load"]);
        for (const [shown, exact] of [[dc, Math.SQRT2 * noLoad / 2 - 1], [dcHigh, 1.1 * Math.SQRT2 * noLoad / 2 - 1], [dcFull, fullLoad / 1.7 - 1]]) {
            assert.ok(Math.abs(shown - exact) <= 0.06, `${shown} for ${exact}`);
        }
        // The same winding for an AC load carries the primary's current
        // whole; the halves of a full wave, in turn, 1/√2 of it.
        const ac = design({ ...fullWave, load_1: "ac", secondary_voltage_1: "10.2", secondary_current_1: "2.4", secondary_centre_tap_1: "1" }).results;
        assert.equal(ac.design_secondary_wire_1, results.design_secondary_wire_1);
        assert.ok(Number(results.design_primary_current) < 0.75 * Number(ac.design_primary_current), `${results.design_primary_current} against ${ac.design_primary_current}`);
        assert.equal(ac.design_secondary_dc_no_load_1, undefined, "a DC figure of an AC load");
        // A bridge may be tapped too, as the common of a ± supply.
        const tapped = design({ ...bridge, secondary_centre_tap_1: "1" }).results;
        assert.equal(Number(tapped.design_secondary_tap_1) * 2, Number(tapped.design_secondary_turns_1));
    });

    it("a test coil: the turns per volt and the flux density that it reads, in place of the steel's; its warnings", () => {
        const cases = [
            // 23 V on 100 turns: 0.23 V a turn, N1 = 230 / 0.23 = 1000 exactly.
            [{ test_turns: "100", test_voltage: "23" }, { design_test_volts_per_turn: "0.230", design_test_flux_density: "1.39",
                design_flux_density: "1.39", design_primary_turns: "1000" }, undefined],
            [{ test_turns: "100", test_voltage: "23", flux_density: "1,3" }, { design_test_flux_density: "1.39", design_flux_density: "1.39",
                design_primary_turns: "1000" }, "La inducción que escribió no se usa: vale la que mide la bobina de prueba."],
            [{ test_turns: "100", test_voltage: "40" }, { design_test_flux_density: "2.42", design_primary_turns: "575" },
                "La inducción que mide la bobina de prueba está fuera de 0,8 a 1,6 T: cuente otra vez sus vueltas, compruebe que el "
                + "devanado conectado a la red es para el voltaje de la red, y mida de nuevo el núcleo."],
            [{ lamination: "custom", tongue: "28", window_width: "14", window_height: "42", test_turns: "107", test_voltage: "23" },
                { design_test_volts_per_turn: "0.215", design_primary_turns: "1070" }, undefined],
        ];
        for (const [coil, figures, warning] of cases) {
            const { results, messages } = design({ ...bridge, ...coil });
            assert.deepEqual(messages, {}, JSON.stringify(coil));
            assert.deepEqual(pick(results, [...Object.keys(figures), "design_warnings"]), { ...figures, design_warnings: warning }, JSON.stringify(coil));
            // The laminations around it are designed without it.
            assert.deepEqual(alternativesOf(results).map(([lamination]) => lamination), ["EI-76.2", "EI-84", "EI-96", "EI-105", "EI-114"]);
        }
    });

    it("an insulation class: its limit on the winding's estimate in place of the copper's temperature", () => {
        // 91.1 °C at 25 °C of ambient, 106.1 at 40.
        const warm = { ...example, stack: "20", current_density: "10", ambient_temperature: "40" };
        const hot = "Se calentaría más que la temperatura del cobre supuesta: las resistencias serían algo mayores y el voltaje a plena carga algo menor.";
        const cases = [
            ["", "A (supuesta)", "100", hot],
            ["A", "A", "100", "La temperatura estimada del bobinado pasa de los 100 °C que admite la clase A."],
            ["E", "E", "115", undefined],
            ["B", "B", "120", undefined],
            ["F", "F", "140", undefined],
        ];
        for (const [insulation_class, shown, limit, warning] of cases) {
            const { results } = design({ ...warm, insulation_class });
            assert.deepEqual(pick(results, ["design_temperature_estimate", "design_insulation_class", "design_winding_limit", "design_warnings"]),
                { design_temperature_estimate: "106.1", design_insulation_class: shown, design_winding_limit: limit, design_warnings: warning }, insulation_class);
        }
    });

    it("a given core that does not fit, or is rejected: the way to make it fit, and each way, given back, fits as it said", () => {
        const cases = [
            // (a) and (b), the density's estimate within class A's limit.
            [{ ...example, secondary_current_1: "1,5" },
                "Para que quepa, elija la EI-60 con apilado de 20.0 mm (margen de 1.01 mm), o, en este núcleo, suba la densidad de corriente "
                + "a 5.95 A/mm² (margen de 0.31 mm): el bobinado llegaría a unos 65 °C.",
                { design_fit_lamination: "EI-60", design_fit_stack: "20.0", design_fit_lamination_margin: "1.01", design_fit_current_density: "5.95",
                    design_fit_margin: "0.31", design_fit_temperature_rise: "40", design_fit_temperature_estimate: "65", design_fit_above_limit: "no" }],
            // (b) alone, above the limit of the class taken for none.
            [{ mains_voltage: "230", secondary_voltage_1: "115", secondary_current_1: "20", lamination: "EI-150", stack: "100" },
                "Ninguna lámina de la lista cabe con apilado cuadrado; para que quepa en este núcleo, suba la densidad de corriente a 4.35 A/mm² "
                + "(margen de 1.60 mm): el bobinado llegaría a unos 109 °C, más de los 100 °C que admite la clase A (supuesta).",
                { design_fit_lamination: "ninguna", design_fit_current_density: "4.35", design_fit_margin: "1.60", design_fit_temperature_rise: "84",
                    design_fit_temperature_estimate: "109", design_fit_above_limit: "sí" }],
            // (a) alone, beside a rejection.
            [{ mains_voltage: "230", secondary_voltage_1: "12", secondary_current_1: "1", load_1: "bridge", lamination: "EI-42" },
                "Para que quepa, elija la EI-60 con apilado de 20.0 mm (margen de 0.16 mm); en este núcleo no cabe ni subiendo la densidad de "
                + "corriente hasta 10 A/mm².", { design_fit_lamination: "EI-60", design_fit_stack: "20.0", design_fit_lamination_margin: "0.16",
                    design_fit_current_density: "ninguna",
                    design_rejection: "No hay diseño: el secundario 1 pierde todo su voltaje en su propia resistencia. Pida menos corriente o elija un núcleo mayor." }],
            // Neither: four secondaries of 225 W on EI-96, some 150 designs.
            [{ mains_voltage: "230", ...Object.fromEntries([1, 2, 3, 4].flatMap((k) => [[`secondary_voltage_${k}`, "36"], [`secondary_current_${k}`, "6,25"]])),
                lamination: "EI-96", stack: "32" },
            "Esta carga no cabe en ninguna lámina de la lista, de EI-30 a EI-150 con apilado cuadrado, ni en este núcleo subiendo la densidad de "
                + "corriente hasta 10 A/mm²: repártala entre varios transformadores, o use un núcleo a medida mayor.",
            { design_fit_lamination: "ninguna", design_fit_current_density: "ninguna" }],
        ];
        for (const [values, advice, figures] of cases) {
            const { results, messages } = design(values);
            assert.deepEqual(messages, {});
            const fit = Object.fromEntries(Object.entries(results).filter(([name]) => name.startsWith("design_fit_") && name !== "design_fit_advice"));
            assert.deepEqual({ advice: results.design_fit_advice, ...fit, design_rejection: results.design_rejection },
                { advice, design_fit_lamination: undefined, design_fit_current_density: undefined, design_rejection: undefined, ...figures },
                JSON.stringify(values));
            assert.equal(alternativesOf(results).length > 0, true, "the laminations around it");
            // Each way as its button gives it.
            if (results.design_fit_stack) {
                const taken = design({ ...values, lamination: results.design_fit_lamination, stack: results.design_fit_stack }).results;
                assert.deepEqual([taken.design_fits, taken.design_margin], ["sí", results.design_fit_lamination_margin]);
            }
            if (results.design_fit_margin) {
                const taken = design({ ...values, current_density: results.design_fit_current_density }).results;
                assert.deepEqual([taken.design_fits, taken.design_margin, Math.round(Number(taken.design_temperature_estimate))],
                    ["sí", results.design_fit_margin, Number(results.design_fit_temperature_estimate)]);
            }
        }
        // Beside a design that fits, none; nor for the automatic core, which
        // finds none or one that fits; nor for a refused value.
        for (const values of [example, { ...example, lamination: "auto" }, { mains_voltage: "230", secondary_voltage_1: "24", secondary_current_1: "60" },
            { ...example, secondary_current_1: "1,5", stack: "0" }]) {
            assert.deepEqual(Object.keys(design(values).results).filter((name) => name.startsWith("design_fit_")), [], JSON.stringify(values));
        }
        assert.equal(design({ mains_voltage: "230", secondary_voltage_1: "24", secondary_current_1: "60" }).results.design_alternatives, undefined);
    });

    it("a lamination of the alternatives that the method rejects says why, with no figures", () => {
        const rows = alternativesOf(design({ ...example, secondary_current_1: "2", stack: "16" }).results);
        assert.deepEqual(rows[0], ["EI-42", "14.0", "no", "", "", "", "", "El secundario 1 pierde todo su voltaje en su propia resistencia"]);
        assert.deepEqual(rows.map(([lamination]) => lamination), ["EI-42", "EI-48", "EI-54", "EI-57", "EI-60"]);
    });

    it("each new value that gives no design says why at its field", () => {
        const refused = "Para el diseño, corrija los campos marcados.";
        const cases = [
            [{ test_turns: "100" }, { test_voltage: "!Falta el voltaje que midió en esas vueltas." }],
            [{ test_voltage: "20" }, { test_turns: "!Faltan las vueltas en que midió ese voltaje." }],
            [{ test_turns: "2,5", test_voltage: "20" }, { test_turns: "!Cuente vueltas enteras." }],
            [{ test_turns: "0", test_voltage: "20" }, { test_turns: "!Tiene que ser mayor que cero." }],
            [{ test_turns: "100", test_voltage: "-1" }, { test_voltage: "!Tiene que ser mayor que cero." }],
            [{ test_turns: "100", test_voltage: "x" }, { test_voltage: "!Escriba un solo número, como 5 o 3,5." }],
            [{ lamination: "auto", test_turns: "100", test_voltage: "20" },
                { test_turns: "!La bobina de prueba mide un núcleo que usted tiene: elija su lámina, o «A medida»." }],
            [{ load_1: "half_wave" }, { load_1: "!Elija una de la lista." }],
            [{ insulation_class: "H" }, { insulation_class: "!Elija una de la lista." }],
        ];
        for (const [values, messages] of cases) {
            const { results, messages: shown } = design({ ...bridge, ...values });
            assert.deepEqual({ messages: shown, missing: results.design_missing, turns: results.design_primary_turns },
                { messages, missing: refused, turns: undefined }, JSON.stringify(values));
        }
        // The load of a secondary that is no winding is not read.
        assert.deepEqual(design({ ...bridge, load_2: "half_wave" }).messages, {});
    });
});

describe("figures", () => {
    it("are never infinite, not a number or a negative size, whatever the values", () => {
        const magnitudes = ["1e-300", "1e-6", "0,5", "230", "1e6", "1e300"];
        const cores = [{}, { lamination: "EI-30", stack: "1e-3" }, { lamination: "EI-150", stack: "1000" },
            { lamination: "custom", tongue: "1000", stack: "0,01", window_width: "1000", window_height: "1000" }];
        const figure = /^(-?\d+(\.\d+)?|\d+\u00a0×\u00a0\d+(\.\d+)?|EI-[\d.]+(\u00a0×\u00a0\d+\.\d)?|a medida|no|sí|ninguna|M[\w-]+)$/u;
        const sentences = new Set(calculator.resultNames.filter((_, index) => calculator.isSentence(index)));
        // A table's cells are figures, but for its reasons, clauses; a
        // sentence of figures has no number that is not finite.
        const checkAlternatives = (text, context) => text.split("\n").forEach((row) => row.split("\t").forEach((cell, column) => {
            if (column === 7) assert.match(cell, /^(|[A-Z][^\t]*)$/u, context);
            else if (cell !== "") assert.match(cell, figure, context);
            if (column !== 3) assert.doesNotMatch(cell, /^-/u, context);
        }));
        let designs = 0;
        let loads = 0;
        for (const core of cores) {
            for (const mains of magnitudes) {
                for (const volts of magnitudes) {
                    for (const amperes of magnitudes) {
                        const load_1 = library.keys.load[loads++ % library.keys.load.length];
                        const values = { ...core, mains_voltage: mains, secondary_voltage_1: volts, secondary_current_1: amperes, load_1,
                            current_density: amperes === "0,5" ? "1e-3" : "" };
                        const { results } = design(values);
                        if (results.design_primary_turns) ++designs;
                        for (const [name, text] of Object.entries(results)) {
                            const context = `${name} for ${JSON.stringify(values)}`;
                            if (sentences.has(name)) continue;
                            if (name === "design_alternatives") checkAlternatives(text, context);
                            else if (name === "design_fit_advice") assert.doesNotMatch(text, /inf|nan|\s-\d/iu, context);
                            else assert.match(text, figure, context);
                            if (name !== "design_margin") assert.doesNotMatch(text, /^-/u, context);
                        }
                    }
                }
            }
        }
        assert.ok(designs > 20, `only ${designs} designs among the values`);
    });
});
