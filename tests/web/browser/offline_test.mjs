// SPDX-License-Identifier: MIT
// The site as a phone keeps it: installable, offline after one visit (the
// page of packages then says it needs the network), a new version shown on
// the next load however long the server lets a browser keep its copy, and
// the page opened from disk working all the same, its links reaching files.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { it } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { menu, powerReport } from "../support/dialogue.mjs";
import { answer, browserSuite, fill, openPage, site, waitForAddress, waitForLog } from "../support/page.mjs";

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null);

// A copy of the site to change as a new build would, removed afterwards.
function copyOfSite() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "zelpomix-site-"));
    fs.cpSync(site, copy, { recursive: true });
    return { copy, remove: () => fs.rmSync(copy, { recursive: true, force: true }) };
}
const change = (copy, file, edit) => fs.writeFileSync(path.join(copy, file), edit(fs.readFileSync(path.join(copy, file), "utf8")));

browserSuite("the site kept by a phone", (chromium) => {
    it("after one visit the page installs and works offline, the form, the design and the dialogue alike", async () => {
        const view = await openPage(chromium);
        const { page, session } = view;
        await controlled(page);
        const { errors, data } = await session.send("Page.getAppManifest");
        // Each test's context is a fresh one, which Chromium counts as
        // incognito, where nothing installs: that says nothing of the page.
        const installabilityErrors = (await session.send("Page.getInstallabilityErrors")).installabilityErrors
            .filter(({ errorId }) => errorId !== "in-incognito");
        assert.deepEqual({ errors, installabilityErrors, manifest: Boolean(data) }, { errors: [], installabilityErrors: [], manifest: true });
        await view.stopServer();
        await page.goto(`${view.url}#area=5&input_voltage=120&output_voltage=12&mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1`);
        await page.waitForFunction(() => document.querySelector("[name=power]").value === "30.6122"
            && document.querySelector("[name=design_lamination]").value !== "");
        await waitForLog(page, menu);
        await answer(page, "1 5 1");
        await waitForLog(page, powerReport("30.6122"));
        // The packages are never kept: their page says so, and leads back.
        await page.goto(new URL("descargas/", view.url).href);
        assert.match(await page.$eval("main", (main) => main.textContent), /necesita la red/u);
        await Promise.all([page.waitForNavigation(), page.click("a[href='../index.html']")]);
        await waitForLog(page, menu);
        await view.close();
    });

    it("a new version shows on the next load, past the copy that the browser may keep", async () => {
        const { copy, remove } = copyOfSite();
        const served = await openPage(chromium, "", { from: copy });
        try {
            const { page } = served;
            await controlled(page);
            change(copy, "index.html", (text) => text.replace("<h1>zelpomix 0.5</h1>", "<h1>zelpomix 0.5, otra versión</h1>"));
            await page.reload();
            assert.equal(await page.$eval("h1", (heading) => heading.textContent), "zelpomix 0.5, otra versión");
            // A new worker (its version changed with a file) keeps the new
            // files, not copies that the browser kept, and drops the old ones.
            change(copy, "icon.svg", (text) => `${text}<!-- a new icon -->\n`);
            change(copy, "sw.js", (text) => text.replace(/zelpomix-[0-9a-f]+/u, "zelpomix-0123456789abcdef"));
            await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
            await page.waitForFunction(() => caches.keys().then((names) => names.join() === "zelpomix-0123456789abcdef"));
            const icon = await page.evaluate(async () => (await (await caches.open("zelpomix-0123456789abcdef")).match("icon.svg")).text());
            assert.ok(icon.endsWith("<!-- a new icon -->\n"), icon);
        } finally {
            await served.close();
            remove();
        }
    });

    it("opened from disk it runs all the same, with neither manifest nor worker, and its links reach files", async () => {
        const view = await openPage(chromium, `${pathToFileURL(path.join(site, "index.html")).href}#area=10`);
        const { page } = view;
        await page.waitForFunction(() => document.querySelector("[name=power]").value === "122.449");
        await waitForLog(page, menu);
        await answer(page, "1 5 1");
        await waitForLog(page, powerReport("30.6122"));
        await fill(page, "area", "100");
        await fill(page, "mains_voltage", "230");
        await fill(page, "secondary_voltage_1", "12");
        await fill(page, "secondary_current_1", "1");
        await page.waitForFunction(() => document.querySelector("[name=design_lamination]").value !== "");
        await waitForAddress(page, "#area=100&mains_voltage=230&secondary_voltage_1=12&secondary_current_1=1");
        assert.equal(await page.$("link[rel=manifest]"), null);
        // From disk a folder shows as a listing of its files: each link
        // leads to a file itself, the page of packages and back.
        const leadToFiles = async () => {
            for (const link of await page.$$eval("a[href]", (all) => all.map((a) => a.href))) {
                const file = new URL(link);
                file.hash = "";
                assert.ok(fs.statSync(fileURLToPath(file), { throwIfNoEntry: false })?.isFile(), `${link} from ${page.url()}`);
            }
        };
        await leadToFiles();
        await Promise.all([page.waitForNavigation(), page.click("a[href^='descargas/']")]);
        assert.match(await page.$eval("h1", (heading) => heading.textContent), /^Descargar zelpomix/u);
        await leadToFiles();
        await Promise.all([page.waitForNavigation(), page.click("a[href='../index.html']")]);
        await waitForLog(page, menu);
        await view.close();
    });

    it("every link resolves, and the page of packages leads back", async () => {
        const view = await openPage(chromium);
        const { page } = view;
        for (const link of await page.$$eval("a[href]", (all) => all.map((a) => a.href))) {
            assert.equal((await fetch(link)).status, 200, link);
        }
        await page.goto(new URL("descargas/", view.url).href);
        // Before a release set is built here, the command that builds one;
        // after, its files.
        assert.match(await page.$eval("main", (main) => main.textContent), /cmake --workflow --preset dist|sha256sum -c --ignore-missing SHA256SUMS/u);
        await Promise.all([page.waitForNavigation(), page.click("a[href='../index.html']")]);
        await waitForLog(page, menu);
        await view.close();
    });
});
