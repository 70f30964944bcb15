// SPDX-License-Identifier: MIT
// The page of packages as a person meets it on a phone: from a whole set,
// it fits from 320 to 430 px wide and at 200 % text without sideways
// scrolling, every link at least 44 px square, each SHA-256 in a few
// lines; axe-core finds nothing, light and dark; every link leads
// somewhere. The page that says a page needs the network fits as well.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, it } from "node:test";
import { fileURLToPath } from "node:url";
import { writeDownloadsPage } from "../../../web/downloads.mjs";
import { axeFindings } from "../support/axe.mjs";
import { browserSuite, openPage, phone, screenshot, sideways, smallTargets } from "../support/page.mjs";
import { realSizes, wholeSet, writeSet } from "../support/release_set.mjs";

const sources = fileURLToPath(new URL("../../../web/", import.meta.url));

// A site of the page of packages alone, with a stand-in calculator.
let site;
before(() => {
    site = fs.mkdtempSync(path.join(os.tmpdir(), "zelpomix-downloads-"));
    fs.copyFileSync(path.join(sources, "icon.svg"), path.join(site, "icon.svg"));
    fs.writeFileSync(path.join(site, "index.html"), "<!DOCTYPE html><html lang=\"es\"><title>calculadora</title></html>\n");
    writeSet(path.join(site, "descargas"), wholeSet, realSizes);
    writeDownloadsPage(path.join(site, "descargas"), fs.readFileSync(path.join(sources, "page.css"), "utf8"));
});
after(() => fs.rmSync(site, { recursive: true, force: true }));

browserSuite("the page of packages on a phone", (chromium) => {
    it("fits from 320 to 430 px and at 200 % text, its links 44 px square, each SHA-256 in a few lines", async () => {
        for (const textSize of [16, 32]) {
            const view = await openPage(chromium, "descargas/", { from: site, viewport: phone, textSize });
            const { page } = view;
            for (const width of [320, 390, 430]) {
                await page.setViewport({ ...phone, width });
                const at = `at ${width} px, ${textSize} px text`;
                assert.equal(await sideways(page), 0, `sideways ${at}`);
                assert.deepEqual(await smallTargets(page), [], at);
                // The lines a sum takes: its pieces' distinct tops.
                const sumLines = await page.evaluate(() => Math.max(...[...document.querySelectorAll(".sum code")]
                    .map((sum) => new Set([...sum.getClientRects()].map((piece) => Math.round(piece.top))).size)));
                assert.ok(sumLines <= (textSize === 16 ? 3 : 8), `a SHA-256 in ${sumLines} lines ${at}`);
            }
            await view.close();
        }
    });

    it("the page that says a page needs the network fits too, its link 44 px square", async () => {
        for (const textSize of [16, 32]) {
            const view = await openPage(chromium, "sin-conexion.html", { viewport: phone, textSize });
            for (const width of [320, 390, 430]) {
                await view.page.setViewport({ ...phone, width });
                assert.equal(await sideways(view.page), 0, `sideways at ${width} px, ${textSize} px text`);
                assert.deepEqual(await smallTargets(view.page), [], `at ${width} px, ${textSize} px text`);
            }
            await view.close();
        }
    });

    it("axe-core finds nothing, light and dark", async () => {
        for (const dark of [false, true]) {
            const view = await openPage(chromium, "descargas/", { from: site, viewport: phone, dark });
            assert.deepEqual(await axeFindings(view.page), [], dark ? "dark" : "light");
            await view.page.screenshot({ path: screenshot(dark ? "web-downloads-phone-dark.png" : "web-downloads-phone.png") });
            await view.close();
        }
    });

    it("every link leads to a file of the set, a part of the page or the calculator", async () => {
        const view = await openPage(chromium, "descargas/", { from: site, viewport: phone });
        const { page } = view;
        const links = await page.$$eval("a[href]", (all) => all.map((link) => [link.getAttribute("href"), link.href]));
        for (const [href, url] of links) {
            if (href.startsWith("#")) {
                assert.ok(await page.$(href), `no ${href} on the page`);
            } else {
                assert.equal((await fetch(url)).status, 200, url);
            }
        }
        const files = new Set(links.map(([href]) => href).filter((href) => !href.startsWith("#") && href !== "../index.html"));
        assert.deepEqual([...files].sort(), [...wholeSet, "SHA256SUMS"].sort());
        await view.close();
    });
});
