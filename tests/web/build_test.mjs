// SPDX-License-Identifier: MIT
// The site's build: the page with its script, style and modules inside and
// a policy that lets exactly those in, the worker's version, the page of
// packages from small sets (which files each person is offered, and the
// commands that install and check them), the design section's markup
// from its table. The whole site is built from stand-in modules but for
// the design's, from the web build (whose bundler, from
// ZELPOMIX_NODE_MODULES, it uses too).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterEach, beforeEach, describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import { buildSite, fillTemplate, hexOf, keptFiles, siteVersion } from "../../web/build.mjs";
import { releaseFile, sizeText, writeDownloadsPage } from "../../web/downloads.mjs";
import { contentSecurityPolicy } from "../../web/pages.mjs";
import { designMarkup } from "../../web/design_markup.mjs";
import { readTable, tableFile } from "../../web/design_table.mjs";
import { bytesOfHex } from "../../web/module_bytes.js";
import { wholeSet, writeSet } from "./support/release_set.mjs";
import { embeddedModule } from "./support/site.mjs";

const buildScript = fileURLToPath(new URL("../../web/build.mjs", import.meta.url));
let work;
beforeEach(() => { work = fs.mkdtempSync(path.join(os.tmpdir(), "zelpomix-build-")); });
afterEach(() => fs.rmSync(work, { recursive: true, force: true }));
const write = (name, data) => {
    fs.mkdirSync(path.dirname(path.join(work, name)), { recursive: true });
    fs.writeFileSync(path.join(work, name), data);
};
const read = (name) => fs.readFileSync(path.join(work, name), "utf8");

describe("the page's pieces", () => {
    it("each @NAME@ of the template is filled once, and a value is taken as it is", () => {
        assert.equal(fillTemplate("<b>@A@</b>@B@", { A: "@B@", B: "$&" }), "<b>@B@</b>$&");
        assert.throws(() => fillTemplate("@MISSING@", {}), /no value for @MISSING@/u);
    });

    it("the policy names each inline script and style by the SHA-256 a browser computes of it", () => {
        const policy = contentSecurityPolicy({ scripts: ["alert(1)"], styles: ["p{}"], wasm: true });
        const hash = (text) => crypto.createHash("sha256").update(text, "utf8").digest("base64");
        assert.equal(policy, `default-src 'none'; script-src 'sha256-${hash("alert(1)")}' 'wasm-unsafe-eval'; `
            + `style-src 'sha256-${hash("p{}")}'; img-src 'self'; manifest-src 'self'; worker-src 'self'; connect-src 'self'; `
            + "base-uri 'none'; form-action 'none'");
        assert.doesNotMatch(contentSecurityPolicy({ styles: ["p{}"] }), /script-src/u);
    });

    it("the page's reader gives back every byte that the build embedded", () => {
        const bytes = Uint8Array.from({ length: 256 }, (_, i) => i);
        assert.deepEqual(bytesOfHex(hexOf(bytes)), bytes);
    });

    it("sizes are written to a tenth, with a decimal comma", () => {
        const cases = [[0, "0 bytes"], [1023, "1023 bytes"], [1024, "1,0 KiB"], [2000, "2,0 KiB"], [32154, "31,4 KiB"],
            [1048575, "1,0 MiB"], [1572864, "1,5 MiB"], [1288490189, "1228,8 MiB"]];
        for (const [bytes, text] of cases) assert.equal(sizeText(bytes), text, `${bytes} bytes`);
    });

    it("the worker's version follows the content of its files", () => {
        write("a", "a");
        write("b", "b");
        const first = siteVersion(work, ["a", "b"]);
        assert.match(first, /^[0-9a-f]{16}$/u);
        assert.equal(siteVersion(work, ["a", "b"]), first);
        write("b", "c");
        assert.notEqual(siteVersion(work, ["a", "b"]), first);
    });
});

describe("the page of packages", () => {
    const policy = /content="default-src 'none'; style-src 'sha256-[^']+'; img-src 'self'/u;

    it("without a set, says which command builds one", () => {
        writeDownloadsPage(work, "p{}");
        const page = read("index.html");
        assert.match(page, policy);
        assert.ok(page.includes("<a href=\"../index.html\">calculadora</a>"));
        assert.ok(page.includes("<code>cmake --workflow --preset dist</code>"));
    });

    it("names the project's address, where bugs are reported, only where the build gives one", () => {
        const address = "https://example.org/zelpomix?a=1&b=2";
        const link = "<a href=\"https://example.org/zelpomix?a=1&amp;b=2\">";
        writeDownloadsPage(work, "p{}");
        assert.doesNotMatch(read("index.html"), /página del proyecto|https?:/u);
        writeDownloadsPage(work, "p{}", address);
        assert.equal(read("index.html").split(link).length, 2);
        write("zelpomix-0.5.tar.gz", "abc");
        write("SHA256SUMS", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix-0.5.tar.gz\n");
        execFileSync(process.execPath, [buildScript, "downloads", work]);
        assert.doesNotMatch(read("index.html"), /página del proyecto|project's page|https?:/u);
        execFileSync(process.execPath, [buildScript, "downloads", work, address]);
        // In Spanish, and in the part in English.
        assert.equal(read("index.html").split(link).length, 3);
    });

    it("lists each file of a set with its size and SHA-256, and how to check them", () => {
        write("zelpomix_0.5_amd64.deb", "abc");
        write("zelpomix 0.5 & co.zip", "x".repeat(2000));
        write("zelpomix.exe", "x".repeat(1572864));
        write("SHA256SUMS", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix_0.5_amd64.deb\n"
            + "5C0E0EA421571C300B5DF6AEC0A118B5C3DC02E0683A546341D5EFC689DF2F58 *zelpomix 0.5 & co.zip\n"
            + "e6abc8a93b5d2dce7d20e9827252ca1316bc1c3fff424ff944eb6d63ce45f8f6  zelpomix.exe\n");
        execFileSync(process.execPath, [buildScript, "downloads", work]);
        const page = read("index.html");
        assert.match(page, policy);
        const every = page.slice(page.indexOf("<h2 id=\"archivos\">"));
        for (const text of [
            "<a class=\"file\" href=\"zelpomix_0.5_amd64.deb\">zelpomix_<wbr>0.5_<wbr>amd64.deb <span class=\"size\">(3&nbsp;bytes)</span></a>",
            "<code>ba7816bf<wbr>8f01cfea<wbr>414140de<wbr>5dae2223<wbr>b00361a3<wbr>96177a9c<wbr>b410ff61<wbr>f20015ad</code>",
            "<a class=\"file\" href=\"zelpomix%200.5%20&amp;%20co.zip\">zelpomix 0.5 &amp; co.zip <span class=\"size\">(2,0&nbsp;KiB)</span></a>",
            "<code>5c0e0ea4<wbr>21571c30", "(1,5&nbsp;MiB)", "<a class=\"file\" href=\"SHA256SUMS\">SHA256SUMS</a>",
        ]) assert.ok(every.includes(text), text);
        assert.ok(page.includes("<pre><code>sha256sum -c --ignore-missing SHA256SUMS</code></pre>"));
        // A file whose name says nothing of whom it is for is offered to no one.
        assert.equal(page.split("zelpomix%200.5%20&amp;%20co.zip").length, 2);
        assert.equal(page.split("href=\"zelpomix.exe\"").length, 2);
    });

    it("knows each file of the set by its name", () => {
        const cases = [
            ["zelpomix_0.5_armhf.deb", { kind: "deb", version: "0.5", machine: "armhf" }],
            ["zelpomix_1.2.3_amd64.deb", { kind: "deb", version: "1.2.3", machine: "amd64" }],
            ["zelpomix-0.5-linux-armv6l.tar.gz", { kind: "linux", version: "0.5", machine: "armv6l" }],
            ["zelpomix-0.5-windows-x86_64.zip", { kind: "windows", version: "0.5", machine: "x86_64" }],
            ["zelpomix-0.5.tar.gz", { kind: "source", version: "0.5", machine: undefined }],
            ["zelpomix_0.5_i386.deb", { kind: "other" }],
            ["zelpomix-0.5-linux-riscv64.tar.gz", { kind: "other" }],
            ["zelpomix_0.5_amd64.deb.asc", { kind: "other" }],
            ["SHA512SUMS", { kind: "other" }],
        ];
        for (const [name, file] of cases) assert.deepEqual(releaseFile(name), file, name);
    });

    // The files each part of the page offers (its links, in order), by the
    // part's id; the nav's links to the parts, under "nav".
    const offered = (page) => {
        const parts = { nav: [...page.slice(page.indexOf("<nav"), page.indexOf("</nav>")).matchAll(/href="#([^"]+)"/gu)].map((m) => m[1]) };
        for (const part of page.split("<h2 id=\"").slice(1)) {
            const id = part.slice(0, part.indexOf("\""));
            parts[id] = [...part.matchAll(/<a class="file" href="([^"]+)"/gu)].map((m) => m[1]);
        }
        return parts;
    };
    const [armv6l, aarch64, x86_64, windows, source, amd64, arm64, armhf] = ["zelpomix-0.5-linux-armv6l.tar.gz",
        "zelpomix-0.5-linux-aarch64.tar.gz", "zelpomix-0.5-linux-x86_64.tar.gz", "zelpomix-0.5-windows-x86_64.zip",
        "zelpomix-0.5.tar.gz", "zelpomix_0.5_amd64.deb", "zelpomix_0.5_arm64.deb", "zelpomix_0.5_armhf.deb"];
    const sets = [
        ["the whole set", wholeSet, {
            nav: ["windows", "raspberry-pi", "debian", "linux", "codigo-fuente", "comprobar", "archivos"],
            windows: [windows],
            // Pi 1, Zero and Zero W; 2 and later on 32 bits; 3 and later on 64.
            "raspberry-pi": [armv6l, armhf, armv6l, arm64, aarch64],
            debian: [amd64, arm64, armhf],
            linux: [x86_64, aarch64, armv6l],
            "codigo-fuente": [source],
            comprobar: [],
            archivos: [...wholeSet, "SHA256SUMS"],
            "in-english": [],
        }],
        ["Windows and the sources", [windows, source], {
            nav: ["windows", "codigo-fuente", "comprobar", "archivos"],
            windows: [windows], "codigo-fuente": [source], comprobar: [], archivos: [windows, source, "SHA256SUMS"], "in-english": [],
        }],
        ["a PC's package and archive", [x86_64, amd64], {
            nav: ["debian", "linux", "comprobar", "archivos"],
            debian: [amd64], linux: [x86_64], comprobar: [], archivos: [x86_64, amd64, "SHA256SUMS"], "in-english": [],
        }],
        ["the ARMv6 archive alone", [armv6l], {
            nav: ["raspberry-pi", "linux", "comprobar", "archivos"],
            "raspberry-pi": [armv6l, armv6l], linux: [armv6l], comprobar: [], archivos: [armv6l, "SHA256SUMS"], "in-english": [],
        }],
    ];
    for (const [name, files, parts] of sets) {
        it(`offers each person only what ${name} holds`, () => {
            writeSet(work, files);
            writeDownloadsPage(work, "p{}");
            assert.deepEqual(offered(read("index.html")), parts);
        });
    }

    it("gives the commands that install, run and check the files of the set, with their names", () => {
        writeSet(work, wholeSet);
        writeDownloadsPage(work, "p{}");
        const page = read("index.html");
        const commands = [...page.matchAll(/<pre><code>([^]*?)<\/code><\/pre>/gu)].map((m) => m[1]);
        assert.deepEqual(commands, [
            "zelpomix.exe &lt; respuestas.txt",
            "sudo apt install ./zelpomix_0.5_amd64.deb",
            "tar -xzf zelpomix-0.5-linux-x86_64.tar.gz\nzelpomix-0.5-linux-x86_64/bin/zelpomix",
            "sudo tar -xzf zelpomix-0.5-linux-x86_64.tar.gz -C /usr/local --strip-components=1",
            "sudo apt install cmake ninja-build g++\ntar -xzf zelpomix-0.5.tar.gz\ncd zelpomix-0.5\n"
                + "cmake --workflow --preset release &amp;&amp; build/release/zelpomix",
            "sha256sum -c --ignore-missing SHA256SUMS",
            "certutil -hashfile zelpomix-0.5-windows-x86_64.zip SHA256",
            "Get-FileHash zelpomix-0.5-windows-x86_64.zip",
        ]);
        for (const text of ["<h1>Descargar zelpomix 0.5</h1>", "Debian 12, Ubuntu 22.04 o Raspberry Pi OS Bookworm",
            "<code>uname -m</code> dice <code>armv6l</code>", "<code>dpkg --print-architecture</code> dice <code>armhf</code>",
            "El paquete <code>zelpomix_0.5_armhf.deb</code> no sirve en ellas", "<div lang=\"en\">"])
            assert.ok(page.includes(text), text);
    });

    // The release set's build runs the command line, and stops on its
    // failure: a set that does not match is refused, and no page written.
    const refused = [
        ["has a file of another SHA-256", { "zelpomix_0.5_amd64.deb": "abd" }, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix_0.5_amd64.deb\n"],
        ["names a file that is not there", {}, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix_0.5_amd64.deb\n"],
        ["has a line that sha256sum does not write", { "zelpomix_0.5_amd64.deb": "abc" }, "ba7816bf  zelpomix_0.5_amd64.deb\n"],
    ];
    for (const [why, files, sums] of refused) {
        it(`refuses a set that ${why}`, () => {
            for (const [name, data] of Object.entries(files)) write(name, data);
            write("SHA256SUMS", sums);
            assert.throws(() => execFileSync(process.execPath, [buildScript, "downloads", work], { stdio: "pipe" }));
            assert.equal(fs.existsSync(path.join(work, "index.html")), false);
        });
    }
});

describe("the design section's markup", () => {
    // The columns as the table names them, and rows of a small table.
    const defines = fs.readFileSync(tableFile, "utf8").split("\n").filter((line) => line.startsWith("#")).join("\n");
    const table = (rows) => readTable(`${defines}\n${rows}`);

    it("a row's columns are split where the C preprocessor splits a macro's arguments, and what is not a row is refused at its line", () => {
        const rows = readTable(`// A note, (with, commas) and "quotes
#define DESIGN_A(name, value, text)
DESIGN_A(first, f(x, (y, z)), "a, b" "c \\"d\\" // e") // after it
DESIGN_A(second,
         g[1], "é\\u00a0")
`);
        assert.deepEqual(rows, [
            { macro: "DESIGN_A", line: 3, name: "first", value: "f(x, (y, z))", text: "a, bc \"d\" // e" },
            { macro: "DESIGN_A", line: 4, name: "second", value: "g[1]", text: "é\u00a0" },
        ]);
        assert.throws(() => readTable("#define DESIGN_A(a, b)\n\nDESIGN_A(x)\n"), /design_table.def:3: DESIGN_A has 2 columns \(a, b\), not 1/u);
        assert.throws(() => readTable("#define DESIGN_A(a)\nDESIGN_A(x)\nDESIGN_B(y)\n"), /design_table.def:3: not a row of the table: DESIGN_B\(y\)/u);
        assert.throws(() => readTable("#define DESIGN_A(a)\nDESIGN_A(x);\n"), /design_table.def:2: not a row of the table: ;/u);
    });

    it("each field and result in its group, a field's hint with its default, and the lists with every lamination of the library", () => {
        const rows = table(`DESIGN_CHOICE(lamination, core, lamination, in.core, core_named, not_in_table, automatic_core, "Lámina", wide)
DESIGN_OPTION(lamination, "auto", "Elegir")
DESIGN_LAMINATIONS(lamination, "{name}: lengüeta de {tongue} mm")
DESIGN_NUMBER(stack, core, S, given_core, stack_of(in), square_stack(in), "", "Apilado", "mm", "Vacío: cuadrado[, {}&nbsp;mm].")
DESIGN_DEFAULT(design_default_stack, stack, 1, known_tongue(read), "Apilado si lo deja vacío", "mm")
DESIGN_CHOICE(steel, method, steel, in.steel, find_steel, not_in_table, 0, "Acero", narrow)
DESIGN_LISTED(steel, "M6", "M6: orientado")
DESIGN_STATUS(design_rejection, warning, "Por qué no hay diseño")
DESIGN_TEXT(design_fits, verdict, sentence, d.fits ? "sí" : "no", "¿Cabe?", "")
DESIGN_FIGURE(design_margin, verdict, 2, d.margin, "Margen", "mm")
DESIGN_WINDING_FIGURE(turns, 0, whole(w.N), "Vueltas", "")
DESIGN_SECONDARY_FIGURE(design_tap, 0, s.tap, "Toma", "")`);
        const lists = { laminations: [{ name: "EI-48", tongue: 16 }, { name: "EI-76.2", tongue: 25.4 }, { name: "EI-200", tongue: 66.7 }], keys: { steel: ["M6"] } };
        const markup = designMarkup(rows, lists);
        assert.equal(markup.DESIGN_CORE_FIELDS, `<p class="field choice"><label for="lamination">Lámina</label>
<select id="lamination" name="lamination">
<option value="auto" selected>Elegir</option>
<option value="EI-48">EI-48: lengüeta de 16 mm</option>
<option value="EI-76.2">EI-76,2: lengüeta de 25,4 mm</option>
<option value="EI-200">EI-200: lengüeta de 66,7 mm</option>
</select></p>
<p class="field for-stack"><label for="stack">Apilado (mm)</label>
<input id="stack" name="stack" inputmode="decimal" autocomplete="off" spellcheck="false" aria-describedby="stack-hint">
<span id="stack-hint" class="hint" data-summary="off">Vacío: cuadrado<span data-shown-with="design_default_stack" hidden>, \
<output name="design_default_stack" aria-label="Apilado si lo deja vacío (mm)"></output>&nbsp;mm</span>.</span></p>`);
        assert.ok(markup.DESIGN_METHOD_FIELDS.includes("<option value=\"M6\" selected>M6: orientado</option>"), markup.DESIGN_METHOD_FIELDS);
        assert.equal(markup.DESIGN_STATUS_RESULTS, "<output name=\"design_rejection\" class=\"warning\" aria-label=\"Por qué no hay diseño\"></output>");
        assert.equal(markup.DESIGN_VERDICT_RESULTS, `<p><label for="design_fits">¿Cabe?</label>
<output id="design_fits" name="design_fits"></output></p>
<p><label for="design_margin">Margen (mm)</label>
<output id="design_margin" name="design_margin"></output></p>`);
        assert.equal(markup.DESIGN_WHOLE_RESULTS, "");
        // A row of every winding, and a row of the secondaries alone, shown
        // once one of them has its figure.
        const tableRows = markup.DESIGN_WINDINGS_RESULTS.split("\n").filter((line) => line.startsWith("<tr"));
        const names = (row) => [...row.matchAll(/<output name="([^"]+)"/gu)].map(([, name]) => name);
        assert.deepEqual(tableRows.map(names), [["design_primary_turns", ...[1, 2, 3, 4].map((k) => `design_secondary_turns_${k}`)],
            [1, 2, 3, 4].map((k) => `design_tap_${k}`)]);
        assert.ok(tableRows[1].startsWith(`<tr data-shown-with="${[1, 2, 3, 4].map((k) => `design_tap_${k}`).join(" ")}" hidden>`), tableRows[1]);
    });

    it("a secondary's list and its numbers with their AC and DC labels, a suggestion's button, and a table's headings", () => {
        const rows = table(`DESIGN_SECONDARY_CHOICE(load, secondary_load, load, find_load, not_in_table, Load::ac, "Carga")
DESIGN_LISTED(load, "ac", "Alterna")
DESIGN_LISTED(load, "bridge", "Puente")
DESIGN_SECONDARY_NUMBER(secondary_voltage, secondary_V, V, 1.0, "el voltaje", "Voltaje", "Voltaje continuo", "V")
DESIGN_FIT_TEXT(design_fit_advice, advice, figure, fit_advice(read, fit), "Para que quepa", "")
DESIGN_SUGGESTION(advice, design_fit_stack, "lamination=design_fit_lamination stack=design_fit_stack", "Usar esa lámina")
DESIGN_TABLE(design_alternatives, alternatives, "Las vecinas")
DESIGN_COLUMN_TEXT(lamination, name(a), "Lámina", "")
DESIGN_COLUMN_FIGURE(margin, 2, a.margin, "Margen", "mm")
DESIGN_FIGURE(design_margin, verdict, 2, d.margin, "Margen", "mm")`);
        const markup = designMarkup(rows, { laminations: [], keys: { load: ["ac", "bridge"] } });
        const [first] = markup.DESIGN_SECONDARY_FIELDS.split("</fieldset>");
        assert.equal(first, `<fieldset class="secondary">
<legend>Secundario 1</legend>
<p class="field load"><label for="load_1"><span class="visually-hidden">Secundario 1: </span>Carga</label>
<select id="load_1" name="load_1">
<option value="ac" selected>Alterna</option>
<option value="bridge">Puente</option>
</select></p>
<p class="field"><label for="secondary_voltage_1"><span class="visually-hidden">Secundario 1: </span><span class="for-ac">Voltaje</span><span class="for-dc">Voltaje continuo</span> (V)</label>
<input id="secondary_voltage_1" name="secondary_voltage_1" inputmode="decimal" autocomplete="off" spellcheck="false"></p>
`);
        assert.equal(markup.DESIGN_ADVICE_RESULTS, `<output name="design_fit_advice" aria-label="Para que quepa"></output>
<button type="button" class="suggestion" data-set="lamination=design_fit_lamination stack=design_fit_stack" data-shown-with="design_fit_stack" hidden>Usar esa lámina</button>`);
        // Its columns end at the first row that is not one.
        assert.equal(markup.DESIGN_ALTERNATIVES_RESULTS, `<table id="design_alternatives" data-summary="off" tabindex="0">
<caption>Las vecinas</caption>
<thead><tr><th scope="col" data-column="lamination">Lámina</th><th scope="col" data-column="margin">Margen (mm)</th></tr></thead>
<tbody></tbody>
</table>`);
        assert.ok(markup.DESIGN_VERDICT_RESULTS.includes("name=\"design_margin\""), markup.DESIGN_VERDICT_RESULTS);
    });

    it("refuses a table whose lists of keys are not the library's, a group the page has not, and a hint's figure without a default", () => {
        const steel = `DESIGN_CHOICE(steel, method, steel, in.steel, find_steel, not_in_table, 0, "Acero", wide)
DESIGN_LISTED(steel, "M6", "M6")`;
        const lists = { laminations: [], keys: { steel: ["M6"] } };
        assert.throws(() => designMarkup(table(steel), { ...lists, keys: { steel: ["M6", "M270-35A"] } }),
            /design_table.def: its steel keys are M6, the library's M6 M270-35A/u);
        // A list that the library has and the table offers nothing of.
        assert.throws(() => designMarkup(table(steel), { ...lists, keys: { ...lists.keys, load: ["ac", "bridge"] } }),
            /design_table.def: its load keys are , the library's ac bridge/u);
        assert.throws(() => designMarkup(table(`${steel}\nDESIGN_FIGURE(design_margin, sheet, 2, d.margin, "Margen", "mm")`), lists),
            /design_table.def:\d+: design_margin: group sheet/u);
        assert.throws(() => designMarkup(table(`${steel}\nDESIGN_NUMBER(stack, core, S, given_core, x, 1.0, "", "Apilado", "mm", "Vacío: {}.")`), lists),
            /design_table.def:\d+: stack: a hint's \{\} and a DESIGN_DEFAULT go together/u);
    });
});

describe("the whole site", () => {
    it("the page holds its script, style and modules, which its policy lets in, and the worker keeps every file", async () => {
        const formModule = Uint8Array.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);
        // The design's module as the web build made it: the page's lists
        // come from its tables.
        const designModule = embeddedModule("design-module");
        const programModule = Uint8Array.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 0xff]);
        write("form.wasm", formModule);
        write("design.wasm", designModule);
        write("program.wasm", programModule);
        // A stand-in for the program's Emscripten script, as it exports.
        write("program.js", "var createZelpomix = () => 'started'; if (typeof module === 'object') module.exports = createZelpomix;");
        write("site/icon-192.png", "192");
        write("site/icon-512.png", "512");
        await buildSite({ out: path.join(work, "site"), formModule: path.join(work, "form.wasm"),
            designModule: path.join(work, "design.wasm"), programModule: path.join(work, "program.wasm"), programScript: path.join(work, "program.js"),
            version: "0.5", downloadsUrl: "https://example.org/a?b=1&c=2" });
        const page = read("site/index.html");
        assert.doesNotMatch(page, /@[A-Z_]+@/u);
        const inline = (element) => [...page.matchAll(new RegExp(`<${element}>([^]*?)</${element}>`, "gu"))].map((m) => m[1]);
        const [script] = inline("script");
        const [style] = inline("style");
        assert.ok(script.includes("started"), "the program's script is in the page's");
        const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/u.exec(page)[1];
        assert.equal(policy, contentSecurityPolicy({ scripts: [script], styles: [style], wasm: true }));
        const embedded = (id) => bytesOfHex(new RegExp(`<script type="application/wasm" id="${id}">([0-9a-f]*)</script>`, "u").exec(page)[1]);
        assert.deepEqual(embedded("form-module"), formModule);
        assert.deepEqual(embedded("program-module"), programModule);
        assert.deepEqual(embedded("design-module"), designModule);
        // What the first view needs comes first; the design's module last.
        assert.deepEqual([...page.matchAll(/<script type="application\/wasm" id="([a-z-]+)">/gu)].map((m) => m[1]),
            ["program-module", "form-module", "design-module"]);
        assert.ok(page.includes("href=\"https://example.org/a?b=1&amp;c=2\""));
        // No project's address given: none named.
        assert.doesNotMatch(page, /página del proyecto/u);
        assert.ok(page.includes("<title>zelpomix 0.5:"));

        const manifest = JSON.parse(read("site/manifest.webmanifest"));
        assert.deepEqual(manifest.icons.map((icon) => icon.src), ["icon-192.png", "icon-512.png", "icon.svg"]);
        for (const file of keptFiles) assert.ok(fs.existsSync(path.join(work, "site", file)), file);
        const worker = read("site/sw.js");
        assert.ok(worker.includes(`const files = "${keptFiles.join(" ")}".split(" ");`));
        assert.ok(worker.includes(`"zelpomix-${siteVersion(path.join(work, "site"), keptFiles)}"`));
        assert.ok(read("site/descargas/index.html").includes("cmake --workflow --preset dist"));
        assert.ok(read("site/sin-conexion.html").includes("necesita la red"));
        assert.equal(read("site/robots.txt"), "User-agent: *\nAllow: /\n");
    });
});
