// SPDX-License-Identifier: MIT
// How fast the page comes up on a slow phone: Chromium's Slow 4G profile
// (562.5 ms round trip, 180 kB/s down), the CPU slowed 4x, the site served
// gzipped, a cold cache for every load. An area is typed as soon as its
// field exists; printed are the times, from navigation, until the form
// shows its figure, until the dialogue shows the menu prompt and until the
// design section is ready, and the bytes that arrived until the first two
// were shown, beside the page's budgets; with them, the bytes that those
// two need (the page up to the end of the quick form's and the program's
// modules: the design's module, last, may still be arriving when they are
// shown). Then, on the CPU slowed 4x, how
// long the design takes to recompute after a change of a field (the
// module's work and the page's, up to a laid-out page), for a few designs,
// "choose for me" over every lamination among them, beside one frame
// (16 ms). A measurement, not a test: it fails only if the page does not
// come up at all. Exits 77 (skipped) where no Chromium is found. Where
// ZELPOMIX_LIGHTHOUSE_MODULES names a folder with Lighthouse in it (as
// bench/lighthouse/package-lock.json pins it), its mobile scores follow.
//   usage: node load_bench.mjs SITE_DIR [LOADS]
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import zlib from "node:zlib";
import { findChromium, launchChromium, puppeteer, scaled } from "../tests/web/support/chromium.mjs";
import { serveSite } from "../tests/web/support/site_server.mjs";

const { PredefinedNetworkConditions } = puppeteer;

const site = path.resolve(process.argv[2]);
const loads = Number(process.argv[3] ?? 5);
const pageText = fs.readFileSync(path.join(site, "index.html"));
const gzipped = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;
const firstViewEnd = Math.max(...["form-module", "program-module"].map((id) => {
    const start = pageText.indexOf(`<script type="application/wasm" id="${id}">`);
    return pageText.indexOf("</script>", start) + "</script>".length;
}));

// Runs in the page from its first byte on: types the area, and notes when
// each part first shows what it should.
function watch() {
    const shown = {};
    window.zelpomixShown = shown;
    new MutationObserver(() => {
        const area = document.querySelector("input[name=area]");
        if (area && shown.typed === undefined) {
            area.value = "5";
            area.dispatchEvent(new Event("input", { bubbles: true }));
            shown.typed = performance.now();
        }
        if (shown.figure === undefined && document.querySelector("output[name=power]")?.value === "30.6122")
            shown.figure = performance.now();
        if (shown.prompt === undefined && document.getElementById("log")?.textContent.includes("1- programa:"))
            shown.prompt = performance.now();
        // The design's module fills in its defaults as soon as it is ready.
        if (shown.design === undefined && document.querySelector("output[name=design_default_stacking_factor]")?.value)
            shown.design = performance.now();
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

async function load(browser, url) {
    const context = await browser.createBrowserContext();  // a cold cache
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await page.emulateNetworkConditions(PredefinedNetworkConditions["Slow 4G"]);
    await page.emulateCPUThrottling(4);
    const session = await page.createCDPSession();
    await session.send("Network.enable");
    // Each file's bytes as they arrive, on the browser's clock (seconds),
    // and the time of the first request, the page's time 0.
    const files = new Map();
    let start;
    session.on("Network.requestWillBeSent", ({ timestamp }) => { start ??= timestamp; });
    session.on("Network.responseReceived", ({ requestId, response }) => files.set(requestId, { url: response.url, pieces: [] }));
    session.on("Network.dataReceived", ({ requestId, timestamp, dataLength }) => files.get(requestId)?.pieces.push({ timestamp, dataLength }));
    session.on("Network.loadingFinished", ({ requestId, timestamp, encodedDataLength }) => {
        if (files.has(requestId)) Object.assign(files.get(requestId), { finished: timestamp, bytes: encodedDataLength });
    });
    await page.evaluateOnNewDocument(watch);
    await page.goto(url, { waitUntil: "domcontentloaded" });
    let shown = {};
    for (let waited = 0; [shown.figure, shown.prompt, shown.design].includes(undefined); waited += 20) {
        if (waited > scaled(60_000)) throw new Error(`the page did not come up: ${JSON.stringify(shown)}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
        shown = await page.evaluate(() => window.zelpomixShown);
    }
    await context.close();
    // What had arrived when the figure and the prompt were both shown: the
    // files done by then, and of the page, which may still be arriving, its
    // text so far gzipped as the server gzips the whole.
    const until = start + Math.max(shown.figure, shown.prompt) / 1000;
    const arrived = [...files.values()].map(({ url: address, pieces, finished, bytes }) => {
        if (finished !== undefined && finished <= until) return { url: address, bytes };
        if (new URL(address).pathname !== "/") return { url: address, bytes: 0 };
        const decoded = pieces.filter(({ timestamp }) => timestamp <= until).reduce((sum, { dataLength }) => sum + dataLength, 0);
        return { url: address, bytes: gzipped(pageText.subarray(0, decoded)), partly: true };
    }).filter(({ bytes }) => bytes > 0);
    return { ...shown, arrived };
}

// The designs timed, as the page's address gives them.
const designs = [
    ["EI-48 x 28, 12 V 1 A", "mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1&lamination=EI-48&stack=28"],
    ["choose for me, 12 V 1 A", "mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1"],
    ["choose for me, four secondaries, 139 VA", "mains_voltage=230&secondary_voltage_1=24&secondary_current_1=3&secondary_centre_tap_1=1"
        + "&secondary_voltage_2=12&secondary_current_2=4&secondary_voltage_3=5&secondary_current_3=2&secondary_voltage_4=9&secondary_current_4=1"],
    ["choose for me, none fits (all 18 tried)", "mains_voltage=230&secondary_voltage_1=24&secondary_current_1=60"],
    ["custom core", "mains_voltage=120&frequency=60&secondary_voltage_1=9&secondary_current_1=2&lamination=custom&tongue=19&stack=25&window_width=9,5&window_height=28,5"],
    // Nothing fits on the core given nor on any lamination: every current
    // density up to 10 A/mm2 and every lamination designed, some 150 designs.
    ["EI-96 x 32, 4 x 36 V 6.25 A, none fits", `mains_voltage=230${[1, 2, 3, 4].map((k) => `&secondary_voltage_${k}=36&secondary_current_${k}=6,25`).join("")}`
        + "&lamination=EI-96&stack=32"],
];

// Milliseconds from a change of the first secondary's current (between
// its value and 1 % more, so that the figures change) to a laid-out page,
// each of `times` changes, on the CPU slowed 4x: on a phone, with the
// field in view (the sheet is then off screen), or on a desktop with the
// sheet in view.
const views = {
    phone: { viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, scrollTo: "[name=secondary_current_1]" },
    desktop: { viewport: { width: 1280, height: 900 }, scrollTo: ".windings" },
};
async function recomputeTimes(browser, url, { viewport, scrollTo }, times = 30) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForFunction(() => document.querySelector("output[name=design_default_stacking_factor]")?.value);
    await page.$eval(scrollTo, (element) => element.scrollIntoView({ block: "center" }));
    await page.emulateCPUThrottling(4);
    const result = await page.evaluate((count) => {
        const field = document.querySelector("[name=secondary_current_1]");
        const values = [field.value, String(Number(field.value.replace(",", ".")) * 1.01)];
        const taken = [];
        for (let i = 0; i < count; ++i) {
            const begun = performance.now();
            field.value = values[i % 2];
            field.dispatchEvent(new Event("input", { bubbles: true }));
            document.body.getBoundingClientRect();
            taken.push(performance.now() - begun);
        }
        return { taken, lamination: document.querySelector("output[name=design_lamination]").value,
            rejection: document.querySelector("output[name=design_rejection]").value,
            fits: document.querySelector("output[name=design_fits]").value };
    }, times);
    await context.close();
    return result;
}

const executable = findChromium();
if (!executable) {
    console.log("no Chromium found: skipped");
    process.exit(77);
}
// Lighthouse drives the same Chromium through its debugging port.
const chromium = await launchChromium(executable, ["--remote-debugging-port=0"]);
const server = await serveSite(site, { cacheControl: "no-cache" });
const results = [];
const recomputes = [];
let scores = null;
try {
    for (let i = 0; i < loads; ++i) results.push(await load(chromium.browser, server.url));
    for (const [name, address] of designs) {
        const times = {};
        for (const [view, settings] of Object.entries(views)) times[view] = await recomputeTimes(chromium.browser, `${server.url}#${address}`, settings);
        recomputes.push({ name, ...times });
    }
    const lighthouseModules = process.env.ZELPOMIX_LIGHTHOUSE_MODULES;
    if (lighthouseModules) {
        const { default: lighthouse } = await import(pathToFileURL(path.join(lighthouseModules, "lighthouse/core/index.js")).href);
        // Its default: a phone, with its own simulated slow link and CPU.
        const { lhr } = await lighthouse(server.url, {
            port: Number(new URL(chromium.browser.wsEndpoint()).port), output: "json", logLevel: "error",
            onlyCategories: ["performance", "accessibility", "best-practices", "seo"],
        });
        scores = Object.values(lhr.categories).map((category) => `${category.title} ${Math.round(category.score * 100)}`);
    }
} finally {
    await chromium.close();
    await server.stop();
}

const median = (values) => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];
const total = (result) => result.arrived.reduce((sum, file) => sum + file.bytes, 0);
console.log("Slow 4G, CPU 4x slower, gzip, cold cache; phone viewport 390x844");
console.log("load  form figure  menu prompt  design ready  bytes until the first two shown");
results.forEach((result, i) => console.log(`${String(i + 1).padStart(4)}  ${result.figure.toFixed(0).padStart(8)} ms  `
    + `${result.prompt.toFixed(0).padStart(8)} ms  ${result.design.toFixed(0).padStart(9)} ms  ${total(result)}`));
console.log(`median: form figure ${median(results.map((r) => r.figure)).toFixed(0)} ms (budget 1400), `
    + `menu prompt ${median(results.map((r) => r.prompt)).toFixed(0)} ms (budget 1500), `
    + `design ready ${median(results.map((r) => r.design)).toFixed(0)} ms, `
    + `${median(results.map(total))} bytes (budget 80000)`);
console.log(`the first view needs ${gzipped(pageText.subarray(0, firstViewEnd))} bytes (budget 80000) of the page's ${gzipped(pageText)} (budget 120000)`);
console.log("bytes per file, first load:");
for (const file of results[0].arrived) console.log(`  ${String(file.bytes).padStart(7)}  ${new URL(file.url).pathname}${file.partly ? " (so far)" : ""}`);
console.log("design recomputed after a change, CPU 4x slower (budget one frame, 16 ms): median and slowest of 30,");
console.log("on a phone with the field in view, and on a desktop with the sheet in view");
const times = ({ taken }) => `${median(taken).toFixed(1).padStart(5)} ms ${Math.max(...taken).toFixed(1).padStart(5)} ms`;
for (const { name, phone, desktop } of recomputes) {
    console.log(`  phone ${times(phone)}   desktop ${times(desktop)}   ${name}: ${phone.lamination ? `${phone.lamination}, fits ${phone.fits}` : phone.rejection}`);
}
console.log(scores ? `Lighthouse (mobile): ${scores.join(", ")}` : "Lighthouse: not run (ZELPOMIX_LIGHTHOUSE_MODULES not set)");
