// SPDX-License-Identifier: MIT
// What the browser test and the load benchmark share: the built site served
// on 127.0.0.1 (gzipped for a client that asks, as a real server would),
// and headless Chromium started on a profile of its own.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

// puppeteer-core is installed in the web build's tree, not beside this
// file, and an import does not search NODE_PATH: it is loaded from the
// folder that ZELPOMIX_NODE_MODULES names (ctest sets it), by default that
// of the web preset's build.
const modules = process.env.ZELPOMIX_NODE_MODULES
    ?? fileURLToPath(new URL("../build/web-build/web/npm/node_modules", import.meta.url));
export const puppeteer = createRequire(path.resolve(modules, "from-here.js"))("puppeteer-core");

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
    ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
};
const compressed = new Set([".html", ".js", ".css", ".svg", ".webmanifest"]);

// Serves `site` until close(); stop() also drops open connections, as a
// server that went away would. Every file is read anew for each request.
export async function serveSite(site) {
    const server = http.createServer((request, response) => {
        const wanted = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        const file = path.join(site, wanted.endsWith("/") ? `${wanted}index.html` : wanted);
        if (!file.startsWith(site + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            const extension = path.extname(file);
            const headers = { "Content-Type": types[extension] ?? "application/octet-stream", "Cache-Control": "no-cache" };
            if (compressed.has(extension) && /\bgzip\b/u.test(request.headers["accept-encoding"] ?? "")) {
                headers["Content-Encoding"] = "gzip";
                data = zlib.gzipSync(data, { level: 9 });
            }
            response.writeHead(200, headers).end(data);
        });
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        stop() {
            server.closeAllConnections();
            return new Promise((resolve) => server.close(resolve));
        },
    };
}

function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
        try {
            return execFileSync("which", [name], { encoding: "utf8" }).trim();
        } catch { /* not this one */ }
    }
    return null;
}

// Headless Chromium (set CHROMIUM to its path, or put it on PATH). Where
// none is found the caller is skipped: exit status 77, as ctest expects.
// close() also removes its profile.
export async function launchChromium() {
    const chromium = findChromium();
    if (!chromium) {
        console.log("no Chromium found: skipped");
        process.exit(77);
    }
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zelpomix-chromium-"));
    const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync"];
    if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium will not start as root otherwise
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
    return {
        browser,
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}
