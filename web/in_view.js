// SPDX-License-Identifier: MIT
// What the person sees of the dialogue, whatever happens to the window (a
// phone turned, its keyboard up, a larger text): the log follows the
// dialogue, its newest line in view, until the person scrolls back from
// its end to read, and then keeps what they read in view until they
// scroll to its end or answer; answering, the log's last line and the
// answer line are both in the part of the window in view (the visual
// viewport, which an on-screen keyboard shortens where it leaves the rest
// of the window as it is).

// (Of a character: a collapsed range may have no box.)
function textTop(node, offset) {
    const range = document.createRange();
    range.setStart(node, offset);
    range.setEnd(node, offset + 1);
    return range.getBoundingClientRect().top;
}

export function keepInView(log, answerForm) {
    const answerLine = answerForm.elements.answer;
    const dialogue = log.closest("section");

    // Whether the log follows, kept apart from where it is scrolled to:
    // a log that the window shortens is no longer at its end until it is
    // put there again. A scroll to where this module last put the log is
    // none of the person's, however late its event comes.
    let following = true;
    let putAt = 0;
    function follow() {
        if (!following) return;
        log.scrollTop = log.scrollHeight;
        putAt = log.scrollTop;
    }

    // Where the person scrolled back to: the text at the top of what they
    // see of the log, kept there when the log is laid out again (the same
    // scroll offset would show other text).
    let reading = null;
    const seenTop = () => Math.max(log.getBoundingClientRect().top + log.clientTop, visualViewport.offsetTop);
    function noteReading() {
        const x = log.getBoundingClientRect().left + log.clientLeft + parseFloat(getComputedStyle(log).paddingLeft) + 1;
        const y = seenTop() + 1;
        // Safari has only the older caretRangeFromPoint.
        const at = document.caretPositionFromPoint?.(x, y) ?? document.caretRangeFromPoint?.(x, y);
        const node = at?.offsetNode ?? at?.startContainer;
        if (node?.nodeType !== Node.TEXT_NODE || node.parentNode !== log || node.length === 0) {
            reading = null;
            return;
        }
        const offset = Math.min(at.offset ?? at.startOffset, node.length - 1);
        reading = { node, offset, below: textTop(node, offset) - seenTop() };
    }
    function keepReading() {
        if (reading?.node.parentNode !== log || reading.offset >= reading.node.length) return;
        log.scrollTop += textTop(reading.node, reading.offset) - seenTop() - reading.below;
        putAt = log.scrollTop;
    }
    log.addEventListener("scroll", () => {
        if (log.scrollTop === putAt) return;
        putAt = NaN;  // the person's, from here on: even back to where the log was put
        following = log.scrollHeight - log.scrollTop - log.clientHeight < 4;
        if (!following) noteReading();
    });

    // Answering, where the log or the answer form is out of view, the form
    // goes to the bottom of the view, the log right above it (the log's
    // height leaves room for that); or, where the view is too short for the
    // log's last line above the whole form, the answer line alone, the rest
    // of the form under it. Only then, so that the page stays put for
    // whoever scrolls it while the program writes.
    const lastLineTop = () => {
        const style = getComputedStyle(log);
        return log.getBoundingClientRect().bottom - parseFloat(style.paddingBottom) - parseFloat(style.lineHeight);
    };
    function keepAnswering() {
        fitAnswerForm();
        follow();
        const seen = { top: visualViewport.offsetTop, bottom: visualViewport.offsetTop + visualViewport.height };
        const form = answerForm.getBoundingClientRect();
        if (log.getBoundingClientRect().top >= seen.top && form.bottom <= seen.bottom) return;
        (form.bottom - lastLineTop() <= seen.bottom - seen.top ? answerForm : answerLine).scrollIntoView({ block: "end" });
    }
    // A view too short for the log's last line above the answer line as
    // the form is laid out, zoom aside, has the form take less room
    // (page.css, .short); tried in the usual layout first.
    function fitAnswerForm() {
        dialogue.classList.remove("short");
        const needed = answerLine.getBoundingClientRect().bottom - lastLineTop();
        dialogue.classList.toggle("short", needed > visualViewport.height * visualViewport.scale);
    }
    answerLine.addEventListener("blur", () => dialogue.classList.remove("short"));

    // The window changed: the log laid out again at another width, height
    // or text size (its border box: the form's fitting changes only its
    // padding), or the view shortened or lengthened without the log
    // changing (a keyboard, in a browser that leaves the window as it is;
    // a pinch zoom is the person's own).
    function meetWindow() {
        if (document.activeElement === answerLine) keepAnswering();
        if (following) follow();
        else keepReading();
    }
    new ResizeObserver(meetWindow).observe(log, { box: "border-box" });
    let scale = visualViewport.scale;
    visualViewport.addEventListener("resize", () => {
        if (visualViewport.scale === scale) meetWindow();
        scale = visualViewport.scale;
    });

    return {
        // The log has grown.
        shown: follow,
        // The person answers, or is about to: the log follows again.
        answering() {
            following = true;
            keepAnswering();
        },
    };
}
