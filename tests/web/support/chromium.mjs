// SPDX-License-Identifier: MIT
// Headless Chromium for the browser tests and the load benchmark: Debian's
// chromium found on PATH (or the one that CHROMIUM names), driven by
// puppeteer-core from the folder where the web build installs the packages
// (ZELPOMIX_NODE_MODULES; an import does not search NODE_PATH); and how
// long they wait for it.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const modules = path.resolve(process.env.ZELPOMIX_NODE_MODULES
    ?? fileURLToPath(new URL("../../../build/web-build/web/npm/node_modules", import.meta.url)));
export const installed = createRequire(path.join(modules, "from-here.js"));
export const puppeteer = installed("puppeteer-core");

// Every time limit of the browser tests (and every pause that gives the
// page time to do something) is its length on an idle machine times
// ZELPOMIX_TIMEOUT_FACTOR, a whole number, 1 unless set: a machine shared
// with other work sets it higher, rather than the tests failing there.
export const timeoutFactor = (() => {
    const given = process.env.ZELPOMIX_TIMEOUT_FACTOR ?? "1";
    if (!/^[1-9][0-9]*$/u.test(given)) throw new Error(`ZELPOMIX_TIMEOUT_FACTOR is ${JSON.stringify(given)}, not a whole number from 1 up`);
    return Number(given);
})();
export const scaled = (ms) => ms * timeoutFactor;

export function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
        try {
            return execFileSync("which", [name], { encoding: "utf8" }).trim();
        } catch { /* not this one */ }
    }
    return null;
}

// Chromium on a profile of its own, with `more` arguments; close() also
// removes the profile.
export async function launchChromium(executablePath = findChromium(), more = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zelpomix-chromium-"));
    const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync"];
    if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium will not start as root otherwise
    const browser = await puppeteer.launch({
        executablePath, headless: true, userDataDir: profile, args: [...args, ...more],
        // How long one command to the browser may take (puppeteer's own
        // default, three minutes), and how long it may take to start.
        protocolTimeout: scaled(180_000), timeout: scaled(30_000),
    });
    return {
        browser,
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}
