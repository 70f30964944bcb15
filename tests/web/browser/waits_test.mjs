// SPDX-License-Identifier: MIT
// The browser tests' own waits, as a newcomer meets one that fails: it
// says what it waited for and what the page had reported until then,
// rather than only how long it waited.
import assert from "node:assert/strict";
import { it } from "node:test";
import { browserSuite, openPage } from "../support/page.mjs";

browserSuite("a wait that fails", (chromium) => {
    it("says what it waited for and the page's errors so far", async () => {
        const view = await openPage(chromium, "no-such-page.html");
        const { page } = view;
        await assert.rejects(page.waitForFunction((title) => document.title === title, { timeout: 100 }, "zelpomix"), (error) => {
            assert.match(error.message, /^waitForFunction\(\(title\) => document\.title === title, \{"timeout":100\}, "zelpomix"\) failed: /u);
            assert.match(error.message, /the page has reported:\n404: http:\/\/127\.0\.0\.1:\d+\/no-such-page\.html$/mu);
            return true;
        });
        await assert.rejects(view.close(), { message: /^404: /u });
    });
});
