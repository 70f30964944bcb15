// SPDX-License-Identifier: MIT
// The dialogue with the program as text that the browser owns: what the
// program writes goes into the log (role="log": a screen reader hears what
// is added, and nothing else changes in it), and each answer comes from the
// answer line. As at a terminal, an answer appears in the log when the
// program reads it, right after its prompt, followed by a line break, so the
// log reads as the console session would. Up and Down recall the answers
// given; a pasted row of cells (tabs or semicolons between them, line
// breaks between rows) is given cell by cell, each at its own prompt.
import { AnswerHistory, answersIn, cleanAnswer, cutsIntoAnswers } from "./answers.js";
import { keepInView } from "./in_view.js";
import { startRun } from "./program.js";

// The most of the dialogue that the log holds, as a terminal keeps its last
// lines (some 500 cycles); "Copiar" copies all of it.
const shownAtMost = 200_000;  // characters

// Answers given at once (a pasted sheet) are fed in slices of about this
// long, so that the page draws, scrolls and takes a click between them.
const sliceMs = 10;

export function startDialogue(elements, compiling, { onFirstOutput = () => {} } = {}) {
    const { log, answerForm, restartButton, restartDialog, copyButton, copyStatus } = elements;
    const answerLine = answerForm.elements.answer;
    const history = new AnswerHistory();
    const view = keepInView(log, answerForm);

    // What waits to be drawn, drawn once a frame however often the program
    // writes.
    let unshown = "";
    let frame = 0;
    let shownLength = 0;
    function draw() {
        frame = 0;
        log.append(unshown);
        shownLength += unshown.length;
        unshown = "";
        // The oldest text goes first, whole pieces while they are older
        // than what is kept, then the start of the piece that holds both.
        while (shownLength > shownAtMost) {
            const oldest = log.firstChild;
            const excess = shownLength - shownAtMost;
            if (oldest.length <= excess) {
                shownLength -= oldest.length;
                oldest.remove();
            } else {
                oldest.deleteData(0, excess);
                shownLength -= excess;
            }
        }
        view.shown();
    }
    function show(text) {
        unshown += text;
        if (frame === 0) frame = requestAnimationFrame(draw);
    }
    function clear() {
        cancelAnimationFrame(frame);
        frame = 0;
        unshown = "";
        shownLength = 0;
        log.replaceChildren();
    }

    // One run: the answers given and how many of them were read, the read
    // waiting for one, the whole dialogue as text (for "Copiar"), and
    // whether anything was answered (a restart then asks first).
    const newRun = () => ({ answers: [], read: 0, waiting: null, transcript: "", decoder: new TextDecoder(), answered: false });
    let run = newRun();
    let program = null;

    let sliceStart = -Infinity;
    function feed(own) {
        if (run !== own || own.waiting === null || own.read === own.answers.length) return;
        const answer = own.answers[own.read];
        own.answers[own.read++] = undefined;
        const resolve = own.waiting;
        own.waiting = null;
        own.transcript += `${answer}\n`;
        show(`${answer}\n`);
        if (performance.now() - sliceStart < sliceMs) {
            resolve(answer);
            return;
        }
        setTimeout(() => {
            sliceStart = performance.now();
            if (run === own) resolve(answer);
        });
    }

    let firstOutput = onFirstOutput;
    function launch(own) {
        startRun(program, {
            // A run that was restarted writes nowhere, and waits for ever for
            // a line: the collector takes it.
            write: (bytes) => {
                if (run !== own) return;
                const text = own.decoder.decode(bytes, { stream: true });
                own.transcript += text;
                show(text);
                const then = firstOutput;
                firstOutput = null;
                then?.();
            },
            nextLine: () => new Promise((resolve) => {
                own.waiting = resolve;
                feed(own);
            }),
        });
    }
    compiling.then((compiled) => {
        program = compiled;
        launch(run);
    });

    function give(answers) {
        for (const answer of answers) run.answers.push(answer);  // however many a sheet has
        run.answered = true;
        feed(run);
    }

    answerForm.addEventListener("submit", (event) => {
        event.preventDefault();
        const answer = cleanAnswer(answerLine.value);
        history.add(answer);
        answerLine.value = "";
        give([answer]);
        view.answering();
    });
    answerLine.addEventListener("keydown", (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
        const recalled = event.key === "ArrowUp" ? history.older(answerLine.value)
            : event.key === "ArrowDown" ? history.newer() : undefined;
        if (recalled === undefined) return;
        event.preventDefault();
        answerLine.value = recalled;
        answerLine.setSelectionRange(recalled.length, recalled.length);
    });
    answerLine.addEventListener("paste", (event) => {
        const text = event.clipboardData.getData("text/plain");
        if (!cutsIntoAnswers(text)) return;
        event.preventDefault();
        const { value, selectionStart, selectionEnd } = answerLine;
        const answers = answersIn(value.slice(0, selectionStart) + text + value.slice(selectionEnd));
        answerLine.value = "";
        for (const answer of answers) history.add(answer);
        give(answers);
        view.answering();
    });
    answerLine.addEventListener("focus", () => view.answering());
    // Sending keeps the focus, and a phone's keyboard, on the answer line.
    answerForm.elements.send.addEventListener("pointerdown", (event) => event.preventDefault());

    function restart() {
        clear();
        run = newRun();
        if (program) launch(run);
    }
    restartButton.addEventListener("click", () => {
        if (run.answered) restartDialog.showModal();
        else restart();
    });
    restartDialog.addEventListener("close", () => {
        if (restartDialog.returnValue === "restart") restart();
        restartDialog.returnValue = "";
    });
    for (const button of restartDialog.querySelectorAll("button")) {
        button.addEventListener("click", () => restartDialog.close(button.value));
    }

    copyButton.addEventListener("click", async () => {
        try {
            await navigator.clipboard.writeText(run.transcript);
            copyStatus.textContent = "Diálogo copiado.";
        } catch {
            copyStatus.textContent = "No se pudo copiar el diálogo.";
        }
    });
}
