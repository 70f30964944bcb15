// SPDX-License-Identifier: MIT
// Serves the built site on 127.0.0.1, opens it in headless Chromium and
// types two cycles into the terminal: the report lines must appear exactly.
// Then "Reiniciar", and Ctrl-C, must each start a fresh run, and the site
// must work opened from disk as well. Exits 77 (skipped) where no
// Chromium is found (set CHROMIUM to its path, or put it on PATH).
//   usage: node browser_test.mjs SITE_DIR SCREENSHOT.png
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [site, screenshot] = process.argv.slice(2).map((p) => path.resolve(p));

function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
        try {
            return execFileSync("which", [name], { encoding: "utf8" }).trim();
        } catch { /* not this one */ }
    }
    return null;
}

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };
function serve(request, response) {
    const wanted = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(site, wanted.endsWith("/") ? wanted + "index.html" : wanted);
    if (!file.startsWith(site + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    fs.readFile(file, (error, data) => {
        if (error) {
            response.writeHead(404).end();
        } else {
            response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
            response.end(data);
        }
    });
}

// As the terminal shows them: tabs move to the next multiple of 8.
function expandTabs(line) {
    let shown = "";
    for (const c of line) shown += c === "\t" ? " ".repeat(8 - (shown.length % 8)) : c;
    return shown;
}

const chromium = findChromium();
if (!chromium) {
    console.log("no Chromium found: skipped");
    process.exit(77);
}

const server = http.createServer(serve);
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zelpomix-chromium-"));
const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium will not start as root otherwise
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });

let failed = false;
try {
    const open = async (address) => {
        const page = await browser.newPage();
        await page.setViewport({ width: 1000, height: 900 });
        page.on("pageerror", (error) => { console.log(`page error: ${error.message}`); failed = true; });
        await page.goto(address);
        return page;
    };
    let page = await open(url);

    const screen = () => page.evaluate(() => {
        const buffer = window.zelpomixTerminal.buffer.active;
        const lines = [];
        for (let i = 0; i < buffer.length; ++i) lines.push(buffer.getLine(i).translateToString(true));
        return lines;
    });
    // Until `count` lines show `line` (or, with `typed`, begin with it: an
    // answer follows a prompt on its line).
    const waitFor = async (line, { count = 1, typed = false } = {}) => {
        const wanted = expandTabs(line);
        const shows = (l) => (typed ? l.startsWith(wanted) : l === wanted);
        for (let waited = 0; waited < 20000; waited += 50) {
            if ((await screen()).filter(shows).length >= count) return;
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        throw new Error(`not shown: ${JSON.stringify(line)}\n${(await screen()).join("\n")}`);
    };
    const answer = async (text) => {
        await page.keyboard.type(text);
        await page.keyboard.press("Enter");
    };

    const menu = "1- programa:";
    await waitFor(menu);
    await page.click("#terminal");
    for (const [prompt, text] of [[null, "1"], ["Introdusca el area del nucleo en cm2:", "5"],
                                  ["1-No", "0"], ["Introdusca el voltage de entrada que tendra su transformador:", "120"],
                                  ["Introdusca el voltage de salida que desea en su transformador :", "12"]]) {
        if (prompt) await waitFor(prompt, { typed: true });
        await answer(text);
    }
    for (const line of ["La potencia del Nucleo es:\t30.6122watts",
                        "El numero de vueltas para el voltage de entrada es :900.96vueltas",
                        "El numero de vueltas para el voltage de salida es  :90.096vueltas",
                        "La corriente del primario es:0.255102amp",
                        "La corriente del secundario es:2.55102amp"]) {
        await waitFor(line);
    }
    // A power-only cycle, answers typed ahead on one line.
    await waitFor(menu, { count: 2, typed: true });
    await answer("1 10 1");
    await waitFor("La potencia del Nucleo es:\t122.449watts");
    await waitFor(menu, { count: 3, typed: true });
    await page.screenshot({ path: screenshot });

    const freshRun = async (what) => {
        await waitFor(menu);
        if ((await screen()).some((l) => l.includes("Introdusca")))
            throw new Error(`${what} kept the old run's text`);
    };
    await page.click("#restart");
    await freshRun("Reiniciar");
    await page.click("#terminal");
    await answer("1");
    await waitFor("Introdusca el area del nucleo en cm2:");
    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    await freshRun("Ctrl-C");

    // The site needs no server: opened from disk, it runs all the same.
    page = await open(`file://${site}/index.html`);
    await waitFor(menu);
    await page.click("#terminal");
    await answer("1 5 1");
    await waitFor("La potencia del Nucleo es:\t30.6122watts");
} catch (error) {
    console.log(error.message);
    failed = true;
} finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
console.log(failed ? "browser test failed" : `browser test passed; screenshot at ${screenshot}`);
process.exit(failed ? 1 : 0);
