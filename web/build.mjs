// SPDX-License-Identifier: MIT
// Builds the static site from web/: the page with its script (the page's
// ES modules bundled into one, with the program's Emscripten script),
// its style and its three modules' WebAssembly inside it (the program's
// and the quick form's, which the first view needs, then the design's), so
// that it works opened from disk and arrives in one response, with the
// design section's markup written from its table and module; the content
// security policy that lets in exactly those; the web app manifest; the
// page of packages (downloads.mjs); the page that says a page needs the
// network; and last the service worker, whose version follows the content
// of every file it keeps.
//   node build.mjs site --out DIR --form-module FORM.wasm --design-module DESIGN.wasm
//                       --program-module PROGRAM.wasm --program-script PROGRAM.js
//                       --version VERSION [--downloads-url URL] [--homepage URL]
//   node build.mjs downloads DIR [HOMEPAGE]    (DIR/index.html from DIR/SHA256SUMS)
// With the project's address (--homepage), the pages say where it is and
// where bugs are reported; without, they name no address.
// The icons (icon-192.png, icon-512.png) are made into DIR before, from
// icon.svg. The bundler (esbuild, as web/package-lock.json pins it) is
// loaded from the folder that ZELPOMIX_NODE_MODULES names, where the web
// build installs the packages; the page of packages needs none.
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { writeDownloadsPage } from "./downloads.mjs";
import { calculatorLink, contentSecurityPolicy, escapeHtml, inline, plainPage, projectPage, sha256 } from "./pages.mjs";
import { designMarkup } from "./design_markup.mjs";
import { designTable, libraryLists } from "./design_table.mjs";

const sources = path.dirname(fileURLToPath(import.meta.url));

export const hexOf = (bytes) => Buffer.from(bytes).toString("hex");

// The template with each @NAME@ replaced by values[NAME], in one pass over
// the template alone: a value that holds something like @NAME@ stays as it
// is. A name without a value is an error.
export function fillTemplate(template, values) {
    return template.replace(/@([A-Z_]+)@/gu, (_, name) => {
        if (!Object.hasOwn(values, name)) throw new Error(`no value for @${name}@`);
        return values[name];
    });
}

// The worker's version: from the content of every file it keeps, so that
// the same files give the same version and one changed byte another.
export function siteVersion(site, files) {
    const digests = files.map((file) => `${sha256(fs.readFileSync(path.join(site, file))).digest("hex")}  ${file}\n`);
    return sha256(digests.join("")).digest("hex").slice(0, 16);
}

// The page's ES modules as one script, with the program's Emscripten script
// (imported as "zelpomix-program") inside it.
export async function bundle(programScript) {
    const modules = process.env.ZELPOMIX_NODE_MODULES ?? path.join(sources, "node_modules");
    const esbuild = createRequire(path.resolve(modules, "from-here.js"))("esbuild");
    const result = await esbuild.build({
        entryPoints: [path.join(sources, "main.js")],
        bundle: true,
        write: false,
        format: "iife",
        minify: true,
        charset: "utf8",
        target: "es2022",
        legalComments: "none",
        // The program's script also runs under Node, for the transcripts;
        // in a page it never loads Node's modules.
        external: ["fs", "path"],
        logLevel: "error",
        plugins: [{
            name: "zelpomix-program",
            setup(build) {
                build.onResolve({ filter: /^zelpomix-program$/ }, () => ({ path: path.resolve(programScript) }));
            },
        }],
    });
    return result.outputFiles[0].text;
}

const pageStyle = () => fs.readFileSync(path.join(sources, "page.css"), "utf8");

const manifest = {
    name: "zelpomix: calculadora de transformadores",
    short_name: "zelpomix",
    description: "Potencia, vueltas y corrientes de un transformador pequeño con núcleo tipo E",
    lang: "es",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: "#f4f4f0",
    theme_color: "#1d3b53",
    icons: [
        { src: "icon-192.png", sizes: "192x192", type: "image/png" },
        { src: "icon-512.png", sizes: "512x512", type: "image/png" },
        { src: "icon.svg", sizes: "any", type: "image/svg+xml" },
    ],
};

// What the worker keeps: every file of the site but itself and the packages.
export const keptFiles = ["index.html", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png", "sin-conexion.html"];

export async function buildSite({ out, formModule, designModule, programModule, programScript, version,
    downloadsUrl = "descargas/index.html", homepage = "" }) {
    const script = inline(await bundle(programScript), "script");
    const style = inline(pageStyle(), "style");
    const designBytes = fs.readFileSync(designModule);
    fs.mkdirSync(out, { recursive: true });
    const page = fillTemplate(fs.readFileSync(path.join(sources, "index.html"), "utf8"), {
        CSP: contentSecurityPolicy({ scripts: [script], styles: [style], wasm: true }),
        VERSION: escapeHtml(version),
        DOWNLOADS_URL: escapeHtml(downloadsUrl),
        PROJECT_PAGE: projectPage(homepage, "note"),
        STYLE: style,
        SCRIPT: script,
        FORM_MODULE: hexOf(fs.readFileSync(formModule)),
        DESIGN_MODULE: hexOf(designBytes),
        PROGRAM_MODULE: hexOf(fs.readFileSync(programModule)),
        // The design section's fields and results, and the lists of the
        // library's laminations and steels, which its module gives.
        ...designMarkup(designTable(), await libraryLists(designBytes)),
    });
    fs.writeFileSync(path.join(out, "index.html"), page);
    fs.writeFileSync(path.join(out, "manifest.webmanifest"), `${JSON.stringify(manifest, null, 2)}\n`);
    fs.copyFileSync(path.join(sources, "icon.svg"), path.join(out, "icon.svg"));
    // Every page may be indexed; a search engine that asks is told so.
    fs.writeFileSync(path.join(out, "robots.txt"), "User-agent: *\nAllow: /\n");
    // Served by the worker, offline, in place of a page it does not keep:
    // those are all under descargas/, one folder down.
    fs.writeFileSync(path.join(out, "sin-conexion.html"), plainPage({
        title: "zelpomix: sin conexión",
        style,
        body: `<h1>Sin conexión</h1>
<p>Esta página necesita la red, y ahora no hay conexión. La ${calculatorLink}
funciona también sin ella.</p>`,
    }));
    writeDownloadsPage(path.join(out, "descargas"), style, homepage);
    const worker = fillTemplate(fs.readFileSync(path.join(sources, "sw.js"), "utf8"), {
        SITE_FILES: keptFiles.join(" "),
        SITE_VERSION: siteVersion(out, keptFiles),
    });
    fs.writeFileSync(path.join(out, "sw.js"), worker);
}

async function main(argv) {
    const [command, ...rest] = argv;
    if (command === "downloads" && (rest.length === 1 || rest.length === 2)) {
        writeDownloadsPage(rest[0], pageStyle(), rest[1]);
        return;
    }
    if (command === "site") {
        const { values } = parseArgs({
            args: rest,
            options: Object.fromEntries(["out", "form-module", "design-module", "program-module", "program-script", "version", "downloads-url",
                "homepage"]
                .map((name) => [name, { type: "string" }])),
        });
        const missing = ["out", "form-module", "design-module", "program-module", "program-script", "version"].filter((name) => !values[name]);
        if (missing.length === 0) {
            await buildSite({
                out: values.out, formModule: values["form-module"], designModule: values["design-module"], programModule: values["program-module"],
                programScript: values["program-script"], version: values.version, downloadsUrl: values["downloads-url"],
                homepage: values.homepage,
            });
            return;
        }
    }
    throw new Error("usage: node build.mjs site --out DIR --form-module FORM.wasm --design-module DESIGN.wasm "
        + "--program-module PROGRAM.wasm --program-script PROGRAM.js --version VERSION [--downloads-url URL] [--homepage URL]\n"
        + "       node build.mjs downloads DIR [HOMEPAGE]");
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    main(process.argv.slice(2)).catch((error) => {
        console.error(`build.mjs: ${error.message}`);
        process.exit(1);
    });
}
