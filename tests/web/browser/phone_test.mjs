// SPDX-License-Identifier: MIT
// The page on a phone, by touch: it fits from 320 to 1280 px and at 100 and
// 200 % text without sideways scrolling, one to four secondaries designed,
// every control at least 44 px square (a checkbox's label, which a finger
// hits); a
// cycle answered by touch leaves its report in view, and the log scrolls by
// touch; held sideways, the last prompt and the answer line are in view
// together, and so they stay in mid-dialogue as the phone turns, its
// keyboard comes up and the text size changes, the log at its end, or where
// the person scrolled back to. The screenshots for docs/web.md are taken
// here, light and dark.
import assert from "node:assert/strict";
import { it } from "node:test";
import { areaPrompt, figures5, inputPrompt, menu, outputPrompt, turnsQuestion } from "../support/dialogue.mjs";
import {
    answer, browserSuite, desktop, landscape, openPage, phone, screenshot, sideways, smallTargets, waitForLog,
} from "../support/page.mjs";

// The longest texts too: the quick form's largest figures, and a design
// of one to four secondaries, the first and the fourth centre-tapped, on a
// custom core (its four fields shown); with four, wires in parallel and
// both warnings.
const secondaries = ["&secondary_voltage_1=24&secondary_current_1=10&secondary_centre_tap_1=1", "&secondary_voltage_2=12&secondary_current_2=5",
    "&secondary_voltage_3=5&secondary_current_3=2", "&secondary_voltage_4=9&secondary_current_4=1&secondary_centre_tap_4=1"];
const withSecondaries = (count) => `#area=50&input_voltage=230&output_voltage=12&mains_voltage=230&frequency=60${secondaries.slice(0, count).join("")}`
    + "&lamination=custom&tongue=32&stack=32&window_width=16&window_height=48";
const cycle = "#area=5&input_voltage=120&output_voltage=12";

// Where the text `text` of the log is drawn, and whether all of it lies
// within the log's box and within the window.
const inView = (page, text) => page.evaluate((wanted) => {
    const log = document.getElementById("log");
    const walker = document.createTreeWalker(log, NodeFilter.SHOW_TEXT);
    let last = null;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const at = node.data.lastIndexOf(wanted);
        if (at !== -1) last = { node, at };
    }
    if (!last) return "not in the log";
    const range = document.createRange();
    range.setStart(last.node, last.at);
    range.setEnd(last.node, last.at + wanted.length);
    const drawn = range.getBoundingClientRect();
    const box = log.getBoundingClientRect();
    const within = (outer) => drawn.top >= outer.top - 1 && drawn.bottom <= outer.bottom + 1;
    return within(box) && within({ top: 0, bottom: innerHeight }) ? "in view" : `at ${drawn.top}-${drawn.bottom}, the log at ${box.top}-${box.bottom}`;
}, text);
const answerLineInView = (page) => page.$eval("input[name=answer]", (line) => {
    const { top, bottom } = line.getBoundingClientRect();
    return top >= -1 && bottom <= innerHeight + 1;
});
// What is wrong with what the person sees while answering: the log not at
// its end, its last line (the prompt's) out of the log's box or of the
// part of the window in view (the visual viewport), the answer line out
// of it.
const answering = (page) => page.evaluate(() => {
    const log = document.getElementById("log");
    const seen = { top: visualViewport.offsetTop, bottom: visualViewport.offsetTop + visualViewport.height };
    const box = log.getBoundingClientRect();
    const range = document.createRange();
    range.setStart(log.lastChild, log.lastChild.length - 1);
    range.setEnd(log.lastChild, log.lastChild.length);
    const last = range.getBoundingClientRect();
    const line = document.getElementById("answer").getBoundingClientRect();
    const within = (inner, outer) => inner.top >= outer.top - 1 && inner.bottom <= outer.bottom + 1;
    const at = (rect) => `${Math.round(rect.top)} to ${Math.round(rect.bottom)}`;
    return [
        ...(log.scrollHeight - log.scrollTop - log.clientHeight < 4 ? [] : [`the log is ${log.scrollHeight - log.scrollTop - log.clientHeight} px from its end`]),
        ...(within(last, box) && within(last, seen) ? [] : [`its last line is at ${at(last)}, the log at ${at(box)}, the view at ${at(seen)}`]),
        ...(within(line, seen) ? [] : [`the answer line is at ${at(line)}, the view at ${at(seen)}`]),
    ];
});
// The text at the top of what the person sees of the log, noted; then
// whether it is still there (within a line), and the log not at its end.
const noteReading = (page) => page.evaluate(() => {
    const log = document.getElementById("log");
    const box = log.getBoundingClientRect();
    const at = document.caretRangeFromPoint(box.left + 12, Math.max(box.top + log.clientTop, visualViewport.offsetTop) + 1);
    window.readingAt = { node: at.startContainer, offset: at.startOffset };
    return at.startContainer.data.slice(at.startOffset, at.startOffset + 20);
});
const stillReading = (page) => page.evaluate(() => {
    const log = document.getElementById("log");
    const { node, offset } = window.readingAt;
    const range = document.createRange();
    range.setStart(node, offset);
    range.setEnd(node, offset + 1);
    const top = range.getBoundingClientRect().top - Math.max(log.getBoundingClientRect().top + log.clientTop, visualViewport.offsetTop);
    const fromEnd = log.scrollHeight - log.scrollTop - log.clientHeight;
    return Math.abs(top) < parseFloat(getComputedStyle(log).lineHeight) && fromEnd > 100 ? "still there" : `${top} px from the top of the log in view, ${fromEnd} px from its end`;
});
// The lists whose closed box cuts the choice shown: Chromium draws it in
// an element of the list's own (in its shadow tree), which then
// overflows. Each list's such element, once, through the page's session.
async function choiceBoxes(session) {
    const { root } = await session.send("DOM.getDocument", { depth: -1, pierce: true });
    const lists = [];
    const visit = (node) => {
        if (node.nodeName === "SELECT") lists.push(node);
        for (const child of node.children ?? []) visit(child);
    };
    visit(root);
    return Promise.all(lists.map(async (list) => {
        const box = list.shadowRoots?.[0]?.children?.find((child) => child.attributes?.includes("-internal-select-inner-element"));
        assert.ok(box, "Chromium no longer draws a list's choice in an element of its own: this check needs another way");
        return (await session.send("DOM.resolveNode", { backendNodeId: box.backendNodeId })).object.objectId;
    }));
}
const cutChoices = async (session, boxes) => (await Promise.all(boxes.map(async (objectId) => (await session.send("Runtime.callFunctionOn", {
    objectId, returnByValue: true,
    functionDeclaration: `function () {
        const list = this.getRootNode().host;
        const cut = list.checkVisibility() && (this.scrollWidth > this.clientWidth || this.scrollHeight > this.clientHeight);
        return cut ? \`\${list.id}: \${list.selectedOptions[0].text}\` : null;
    }`,
})).result.value))).filter((cut) => cut !== null);
// After the window's change, once the page has laid itself out again.
const settled = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
const tapAnswer = async (page, text) => {
    await page.tap("input[name=answer]");
    await page.keyboard.type(text);
    await page.tap("#answer-form button");
};

browserSuite("the page on a phone", (chromium) => {
    it("fits from 320 to 1280 px wide with one to four secondaries at 100 and 200 % text, every control at least 44 px square", async () => {
        // What does not fit, with `count` secondaries: at every width (where
        // the page first overflowed, a range of widths was 76 px wide).
        const misfits = async (count, textSize) => {
            const view = await openPage(chromium, withSecondaries(count), { viewport: phone, textSize });
            const { page } = view;
            await page.waitForFunction((k) => document.querySelector("[name=power]").value === "3061.22"
                && document.querySelector(`[name=design_secondary_turns_${k}]`).value !== "", {}, count);
            await page.click(".help summary");
            await waitForLog(page, menu);
            const found = [];
            const logText = await page.$eval("#log", (log) => parseFloat(getComputedStyle(log).fontSize));
            if (logText < 0.9 * textSize) found.push(`the log's text is ${logText} px`);
            for (let width = 320; width <= 1280; ++width) {
                await page.setViewport({ ...phone, width });
                const by = await sideways(page);
                if (by > 0) found.push(`${by} px sideways at ${width} px`);
                if ([320, 390, 430, 640, 1280].includes(width)) found.push(...(await smallTargets(page)).map((small) => `${small} at ${width} px`));
            }
            if (textSize === 32 && count === 4) {
                await page.setViewport({ ...phone, width: 390 });
                await page.screenshot({ path: screenshot("web-phone-large-text.png") });
            }
            await view.close();
            return found.map((misfit) => `${misfit}, ${count} secondaries`);
        };
        for (const textSize of [16, 32]) {
            const found = await Promise.all([1, 2, 3, 4].map((count) => misfits(count, textSize)));
            assert.deepEqual(found.flat(), [], `${textSize} px text`);
        }
    });

    it("every closed list shows its whole choice, from 320 to 1280 px wide and at 100 and 200 % text", async () => {
        for (const textSize of [16, 32]) {
            const view = await openPage(chromium, withSecondaries(1), { viewport: phone, textSize });
            const { page, session } = view;
            const boxes = await choiceBoxes(session);
            const choices = await page.$$eval("select", (lists) => Math.max(...lists.map((list) => list.options.length)));
            for (const width of [320, 360, 412, 640, 1280]) {
                await page.setViewport({ ...phone, width });
                // Each list's every choice, all the lists at once.
                for (let index = 0; index < choices; ++index) {
                    await page.$$eval("select", (lists, i) => {
                        for (const list of lists) list.selectedIndex = Math.min(i, list.options.length - 1);
                    }, index);
                    assert.deepEqual(await cutChoices(session, boxes), [], `at ${width} px, ${textSize} px text`);
                }
            }
            await view.close();
        }
    });

    it("a cycle answered by touch leaves its report in view, and the log scrolls back by touch", async () => {
        for (const dark of [false, true]) {
            const view = await openPage(chromium, cycle, { viewport: phone, dark, language: "es-ES" });
            const { page } = view;
            await page.waitForFunction(() => document.querySelector("[name=secondary_current]").value === "2,55102");
            await page.screenshot({ path: screenshot(dark ? "web-phone-form-dark.png" : "web-phone-form.png") });
            await waitForLog(page, menu);
            await tapAnswer(page, "1");
            await waitForLog(page, areaPrompt);
            for (const text of ["5", "0", "120", "12"]) await tapAnswer(page, text);
            await waitForLog(page, menu, { count: 2 });
            await page.waitForFunction(() => {
                const log = document.getElementById("log");
                return log.scrollHeight - log.scrollTop - log.clientHeight < 4;
            });
            assert.equal(await inView(page, `La potencia del Nucleo es:\t${figures5[0]}watts`), "in view");
            assert.equal(await inView(page, "1- programa:"), "in view");
            assert.ok(await answerLineInView(page), "the answer line is out of view");
            await page.screenshot({ path: screenshot(dark ? "web-phone-dialogue-dark.png" : "web-phone-dialogue.png") });
            // A swipe down over the log brings back what scrolled up.
            const before = await page.$eval("#log", (log) => log.scrollTop);
            const box = await (await page.$("#log")).boundingBox();
            const x = box.x + box.width / 2;
            await page.touchscreen.touchStart(x, box.y + 100);
            for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(x, box.y + 100 + step * 20);
            await page.touchscreen.touchEnd();
            const after = await page.$eval("#log", (log) => log.scrollTop);
            assert.ok(after < before - 100, `the log scrolled from ${before} to ${after}`);
            await view.close();
        }
    });

    it("held sideways, the last prompt and the answer line are in view together while answering", async () => {
        for (const textSize of [16, 32]) {
            const view = await openPage(chromium, "", { viewport: landscape, textSize });
            const { page } = view;
            await waitForLog(page, menu);
            await page.tap("input[name=answer]");
            assert.equal(await inView(page, "1- programa:"), "in view", `${textSize} px text`);
            assert.ok(await answerLineInView(page), `the answer line is out of view, ${textSize} px text`);
            for (const text of ["1", "5", "0"]) {
                await page.keyboard.type(text);
                await page.keyboard.press("Enter");
            }
            await waitForLog(page, inputPrompt);
            assert.equal(await inView(page, inputPrompt), "in view", `${textSize} px text`);
            assert.ok(await answerLineInView(page), `the answer line is out of view, ${textSize} px text`);
            if (textSize === 16) await page.screenshot({ path: screenshot("web-landscape.png") });
            await view.close();
        }
    });

    it("the log follows the dialogue as the phone turns, its keyboard comes up and the text grows, and stays where the person scrolled back to", async () => {
        const heights = { 320: 568, 360: 640, 412: 915 };
        for (const width of [320, 360, 412]) {
            for (const textSize of [16, 32]) {
                const upright = { ...phone, width, height: heights[width] };
                const sideways = { ...phone, width: heights[width], height: width, isLandscape: true };
                // The keyboard up: the window 128 px high.
                const keyboard = (view) => ({ ...view, height: 128 });
                const view = await openPage(chromium, "", { viewport: upright, textSize });
                const { page } = view;
                const check = async (when) => {
                    await settled(page);
                    assert.deepEqual(await answering(page), [], `${when}, ${width} px wide, ${textSize} px text`);
                };
                const type = async (text, prompt, count) => {
                    await page.keyboard.type(text);
                    await page.keyboard.press("Enter");
                    await waitForLog(page, prompt, { count });
                };
                await waitForLog(page, menu);
                await page.tap("input[name=answer]");
                for (const [text, prompt] of [["1", areaPrompt], ["5", turnsQuestion], ["0", inputPrompt], ["120", outputPrompt]]) await type(text, prompt, 1);
                await type("12", menu, 2);
                await check("after a cycle");
                await page.setViewport(sideways);
                await check("turned sideways");
                await type("1", areaPrompt, 2);
                await check("answered sideways");
                await page.setViewport(keyboard(sideways));
                await check("sideways, the keyboard up");
                await type("5", turnsQuestion, 2);
                await check("answered sideways, the keyboard up");
                await page.setViewport(keyboard(upright));
                await check("upright, the keyboard up");
                await type("0", inputPrompt, 2);
                await check("answered upright, the keyboard up");
                await page.setViewport(upright);
                await check("the keyboard down");
                const larger = textSize === 16 ? 32 : 16;
                await view.session.send("Page.setFontSizes", { fontSizes: { standard: larger, fixed: Math.round(larger * 13 / 16) } });
                await check(`the text set to ${larger} px`);
                await view.session.send("Page.setFontSizes", { fontSizes: { standard: textSize, fixed: Math.round(textSize * 13 / 16) } });
                await check(`the text set back to ${textSize} px`);
                // Scrolled back to read by a swipe down over the log, once
                // it comes to rest: what the person reads stays in view as
                // the window changes, until they answer.
                await page.$eval("#log", (log) => {
                    window.logAtRest = false;
                    log.addEventListener("scrollend", () => { window.logAtRest = true; }, { once: true });
                });
                const box = await (await page.$("#log")).boundingBox();
                const x = box.x + box.width / 2;
                const y = Math.max(box.y, 0) + 20;
                await page.touchscreen.touchStart(x, y);
                for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(x, y + step * 25);
                await page.touchscreen.touchEnd();
                await page.waitForFunction(() => window.logAtRest);
                const reading = await noteReading(page);
                for (const [when, size] of [["turned sideways", sideways], ["sideways, the keyboard up", keyboard(sideways)], ["upright", upright]]) {
                    await page.setViewport(size);
                    await settled(page);
                    assert.equal(await stillReading(page), "still there", `${JSON.stringify(reading)}, ${when}, ${width} px wide, ${textSize} px text`);
                }
                await type("120", outputPrompt, 2);
                await check("answered after reading back");
                await view.close();
            }
        }
    });

    it("a desktop's page, light and dark", async () => {
        for (const dark of [false, true]) {
            const view = await openPage(chromium, cycle, { viewport: desktop, dark, language: "es-ES" });
            const { page } = view;
            await waitForLog(page, menu);
            for (const text of ["1", "5", "0", "120", "12"]) await answer(page, text);
            await waitForLog(page, menu, { count: 2 });
            await page.screenshot({ path: screenshot(dark ? "web-desktop-dark.png" : "web-desktop.png"), fullPage: true });
            await view.close();
        }
    });
});
