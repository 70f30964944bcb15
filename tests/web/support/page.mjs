// SPDX-License-Identifier: MIT
// What the browser tests share: the built site (support/site.mjs), one
// Chromium per test file, and for each test a server of its own and a page
// in a fresh browser context (its own cache, storage and worker), which
// notes every error, warning and failed request.
import fs from "node:fs";
import path from "node:path";
import { after, before, describe } from "node:test";
import { findChromium, launchChromium, scaled } from "./chromium.mjs";
import { inTree, site } from "./site.mjs";
import { serveSite } from "./site_server.mjs";

export { site };
export const screenshots = path.resolve(process.env.ZELPOMIX_SCREENSHOTS ?? inTree("build/web-build/web/screenshots"));
fs.mkdirSync(screenshots, { recursive: true });
export const screenshot = (name) => path.join(screenshots, name);

export const desktop = { width: 1000, height: 900 };
export const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
export const landscape = { width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 2 };

// Time for the page to do something (or to show that it does not): `ms` on
// an idle machine, longer where the time limits are (chromium.mjs).
export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, scaled(ms)));

// A wait that failed, told with what it waited for (once, where one wait
// is made of others).
class WaitFailed extends Error {}

// The servers and contexts of pages not closed by their test (one that
// failed): closed after the suite, so that the process can end.
const left = new Set();

// describe(), with `chromium` launched before its tests; skipped where no
// Chromium is found.
export function browserSuite(name, body) {
    const executable = findChromium();
    describe(name, { skip: executable ? false : "no Chromium found (set CHROMIUM, or put chromium on PATH)" }, () => {
        const chromium = {};
        before(async () => Object.assign(chromium, await launchChromium(executable)));
        after(async () => {
            for (const leave of left) await leave();
            await chromium.close?.();
        });
        body(chromium);
    });
}

// A page of the site at `address` (relative to a server of its own, which
// serves the folder `from`, by default the built site; or a file:
// address), in a context of its own. `language` sets the
// browser's language (navigator.language), `dark` its colour scheme,
// `textSize` its default text size in px (16 by default; 32 is 200 %).
// close() fails the test if the page logged an error or a warning or
// asked for something in vain; a wait (or a navigation) that fails says
// what it waited for and those that the page has reported so far.
export async function openPage(chromium, address = "", { from = site, viewport = desktop, language, dark = false, textSize, beforeLoad } = {}) {
    const server = address.startsWith("file:") ? null : await serveSite(from);
    const context = await chromium.browser.createBrowserContext();
    const url = server ? new URL(address, server.url).href : address;
    if (server) await context.overridePermissions(new URL(server.url).origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const leave = async () => {
        left.delete(leave);
        await context.close().catch(() => {});
        if (server && !server.stopped) {
            server.stopped = true;
            await server.stop();
        }
    };
    left.add(leave);
    const page = await context.newPage();
    const problems = [];
    page.on("console", (message) => {
        if (["error", "warn", "warning"].includes(message.type())) problems.push(`console ${message.type()}: ${message.text()}`);
    });
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("requestfailed", (request) => {
        // A test that takes the server away expects what then fails.
        if (!server?.stopped) problems.push(`request failed: ${request.url()}`);
    });
    page.on("response", (response) => {
        if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
    });
    page.setDefaultTimeout(scaled(30_000));
    const reported = () => (problems.length > 0 ? `the page has reported:\n${problems.join("\n")}` : "the page has reported no problem");
    for (const name of ["goto", "reload", "waitForFunction", "waitForNavigation", "waitForSelector"]) {
        const wait = page[name].bind(page);
        page[name] = async (...given) => {
            try {
                return await wait(...given);
            } catch (error) {
                if (error instanceof WaitFailed) throw error;
                const what = given.map((each) => (typeof each === "function" ? String(each) : JSON.stringify(each)));
                throw new WaitFailed(`${name}(${what.join(", ")}) failed: ${error.message}\n${reported()}`, { cause: error });
            }
        };
    }
    const session = await page.createCDPSession();
    if (language) {
        await session.send("Emulation.setLocaleOverride", { locale: language });
        await page.setExtraHTTPHeaders({ "Accept-Language": language });
        await page.evaluateOnNewDocument((tag) => {
            Object.defineProperty(navigator, "language", { get: () => tag });
        }, language);
    }
    if (textSize) await session.send("Page.setFontSizes", { fontSizes: { standard: textSize, fixed: Math.round(textSize * 13 / 16) } });
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: dark ? "dark" : "light" }]);
    await page.setViewport(viewport);
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    await page.goto(url);
    return {
        page, session, url, server,
        async stopServer() {
            server.stopped = true;
            await server.stop();
        },
        async close() {
            await leave();
            if (problems.length > 0) throw new Error(problems.join("\n"));
        },
    };
}

// How far the page scrolls sideways (0 where it fits its window).
export const sideways = (page) => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

// The links and controls in view that a finger may miss, less than 44 px
// wide or high (a checkbox by its label, which the finger hits), each as
// its name and size.
export const smallTargets = (page) => page.evaluate(() => [...document.querySelectorAll("a, button, input, select, summary")]
    .filter((control) => control.checkVisibility())
    .map((control) => [control.name || control.id || control.textContent.trim(),
        (control.type === "checkbox" ? control.closest("label") : control).getBoundingClientRect()])
    .filter(([, { width, height }]) => width < 44 || height < 44)
    .map(([name, { width, height }]) => `${name} ${width}x${height}`));

// The dialogue's log as text, and waiting until it holds `text` (`count`
// times, or `count` times more than `since` does).
export const logText = (page) => page.$eval("#log", (log) => log.textContent);
export async function waitForLog(page, text, { count = 1 } = {}) {
    try {
        await page.waitForFunction((wanted, times) => document.getElementById("log").textContent.split(wanted).length > times,
            { timeout: scaled(20_000) }, text, count);
    } catch (error) {
        const shown = await logText(page).catch(() => "(the page has no log)");
        throw new Error(`the log does not show ${JSON.stringify(text)} ${count} times:\n${shown}\n${error.message}`, { cause: error });
    }
}

// Typed into the answer line and sent with Enter.
export async function answer(page, text) {
    await page.focus("input[name=answer]");
    await page.keyboard.type(text);
    await page.keyboard.press("Enter");
}

// A form field given `value`: typed over what it holds, chosen from its
// list, or a checkbox ticked ("1") or not ("") by a click on it.
export async function fill(page, name, value) {
    const selector = `[name=${name}]`;
    const kind = await page.$eval(selector, (field) => (field.type === "checkbox" ? "checkbox" : field.localName));
    if (kind === "select") {
        await page.select(selector, value);
        return;
    }
    if (kind === "checkbox") {
        if (await valueOf(page, name) !== value) await page.click(selector);
        return;
    }
    await page.click(selector, { count: 3 });
    await page.keyboard.press("Backspace");
    await page.keyboard.type(value);
}

// A field's value as the address takes it (a checkbox's "1" or "").
export const valueOf = (page, name) => page.$eval(`[name=${name}]`,
    (element) => (element.type === "checkbox" ? (element.checked ? "1" : "") : element.value));

// What the page tells a screen reader in its summary region, from now on:
// summaries() gives every text it has announced since.
export async function listenToSummaries(page) {
    await page.evaluate(() => {
        window.zelpomixSummaries = [];
        const region = document.getElementById("results-summary");
        new MutationObserver(() => window.zelpomixSummaries.push(region.textContent))
            .observe(region, { childList: true, characterData: true, subtree: true });
    });
    return () => page.evaluate(() => window.zelpomixSummaries);
}

// Waiting until the page's address has the fragment `hash` (the form
// writes it once typing pauses).
export async function waitForAddress(page, hash) {
    try {
        await page.waitForFunction((wanted) => location.hash === wanted, { timeout: scaled(5000) }, hash);
    } catch (error) {
        throw new Error(`the address is ${await page.evaluate(() => location.hash)}, not ${hash}\n${error.message}`, { cause: error });
    }
}
