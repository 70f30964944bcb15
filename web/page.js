// SPDX-License-Identifier: MIT
// The terminal on the page is the program's console: what it writes appears
// as written, and what is typed is echoed, edited (line_editor.js) and sent
// line by line with Enter, as a terminal in canonical mode does. On touch
// screens the answer line under it sends lines instead.
//
// This script runs before the terminal widget has arrived: the program is
// compiled and its first run started at once, and what it writes waits in
// the queue below until the terminal opens (openTerminal).
"use strict";

// Everything shown goes through one queue of steps, each started once the
// terminal has drawn what came before: so a restart drops whatever of the
// old run is still waiting, and the line being edited is drawn where the
// output before it really ended. Nothing is drawn before the terminal opens.
const steps = [];
let nextStep = 0;
let drawing = true;
function draw(step) {
    steps.push(step);
    if (!drawing) drawNext();
}
function drawNext() {
    if (nextStep === steps.length) {
        steps.length = 0;
        nextStep = 0;
        drawing = false;
        return;
    }
    drawing = true;
    const step = steps[nextStep];
    steps[nextStep++] = undefined;
    step(drawNext);
}

let terminal = null;

// Where the editable part of the screen starts, after all output and every
// line given: its row (a marker follows it as the screen scrolls) and its
// column. Null until a step needs it.
let anchor = null;
const buffer = () => terminal.buffer.active;
// Rows are counted from the top of the screen, the buffer's line baseY.
const toAnchor = () => `\x1b[${Math.max(1, anchor.marker.line - buffer().baseY + 1)};${anchor.column + 1}H`;
function setAnchor(done) {
    if (buffer().cursorX < terminal.cols) {
        anchor = { marker: terminal.registerMarker(0), column: buffer().cursorX };
        done();
        return;
    }
    // The output ended at the right margin: what follows starts on the
    // next row, which a space (overwritten by the line) makes.
    terminal.write(" \b", () => setAnchor(done));
}
function dropAnchor() {
    anchor?.marker.dispose();
    anchor = null;
}

let editor = new LineEditor();
let lastRedraw = null;
// Draws the edited line anew and puts the cursor where it is in the line:
// the line up to the cursor is written again over itself, so that the
// terminal's own wrapping places it, wide characters and all. A redraw
// still last in the queue will draw the line as it then stands.
function redraw() {
    if (steps.length > nextStep && steps[steps.length - 1] === lastRedraw) return;
    lastRedraw = (done) => {
        const drawLine = () => terminal.write(`${toAnchor()}${editor.text}\x1b[J`, () => {
            // One more character and a backspace put the cursor on the next
            // row when the line wraps just before it.
            const next = /^[ -~]$/u.test(editor.atCursor) ? `${editor.atCursor}\b` : "";
            terminal.write(`${toAnchor()}${editor.beforeCursor}${next}`, done);
        });
        if (anchor) drawLine();
        else setAnchor(drawLine);
    };
    draw(lastRedraw);
}

// The whole dialogue as text, for "Copiar": what the program wrote, with
// the lines given echoed where they were typed.
let transcript = "";
let transcriptDecoder = new TextDecoder();

let run = null;  // the run that lines go to

// Echoes the lines given, the first one where it was being edited, and
// sends them to the program.
function give(lines) {
    if (lines.length === 0) return;
    draw((done) => {
        const start = anchor ? toAnchor() : "";
        dropAnchor();
        terminal.write(`${start}${lines.join("\x1b[J\r\n")}\x1b[J\r\n`, done);
    });
    for (const line of lines) {
        transcript += `${line}\n`;
        run.give(line);
    }
}

// Offered once the terminal has shown its first prompt, so that the
// worker's downloads wait for the page's own. A browser refuses both to a
// page opened from disk.
function offerInstallAndOffline() {
    if (location.protocol !== "http:" && location.protocol !== "https:") return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    navigator.serviceWorker?.register("sw.js");
}
let afterFirstOutput = offerInstallAndOffline;

// Output goes where the line being edited was (an answer typed ahead of
// its prompt), and that line is drawn again after it.
const drawOutput = (bytes) => (done) => {
    const edited = anchor !== null && editor.text !== "";
    const wipe = anchor ? `${toAnchor()}\x1b[J` : "";
    dropAnchor();
    terminal.write(wipe);
    terminal.write(bytes, () => {
        const then = afterFirstOutput;
        afterFirstOutput = null;
        then?.();
        if (edited) redraw();
        done();
    });
};

// Compiled once; each run is an instance of its own.
const program = new WebAssembly.Module(zelpomixModuleBytes("program-module"));

// One run of the program, with the lines given to it.
function startRun() {
    const encoder = new TextEncoder();
    const lines = [];    // bytes of whole lines not yet read
    let waiting = null;  // a read waiting for the next line
    const own = {
        give(line) {
            lines.push(encoder.encode(`${line}\n`));
            if (waiting) {
                const wake = waiting;
                waiting = null;
                wake();
            }
        },
    };
    const take = (capacity) => {
        const line = lines[0];
        if (line.length <= capacity) {
            lines.shift();
            return line;
        }
        lines[0] = line.subarray(capacity);
        return line.subarray(0, capacity);
    };
    run = own;
    createZelpomix({
        instantiateWasm: (imports, receive) => {
            receive(new WebAssembly.Instance(program, imports), program);
            return {};  // the exports: already received
        },
        zelpomixWrite: (bytes) => {
            if (run !== own) return;
            transcript += transcriptDecoder.decode(bytes, { stream: true });
            draw(drawOutput(bytes));
        },
        zelpomixRead: (capacity) => lines.length > 0
            ? Promise.resolve(take(capacity))
            : new Promise((resolve) => { waiting = () => resolve(take(capacity)); }),
    });
}

// A fresh run: nothing of the old one is drawn after this, and the old
// run, waiting for a line that never comes, is left to the collector.
function restart() {
    steps.length = nextStep;  // drops every step not yet started
    draw((done) => {
        terminal.reset();
        dropAnchor();
        done();
    });
    editor = new LineEditor();
    transcript = "";
    transcriptDecoder = new TextDecoder();
    startRun();
}

startRun();

// Once the terminal widget and its fit addon have run (the last of the
// page's scripts).
function openTerminal() {
    const coarsePointer = matchMedia("(pointer: coarse)").matches;
    const terminalElement = document.getElementById("terminal");
    Terminal.strings.promptLabel = "Respuestas para el programa";
    Terminal.strings.tooMuchOutput = "Demasiado texto para leerlo en voz alta: recorra las filas para leerlo";
    terminal = new Terminal({ convertEol: true, cursorBlink: true, fontSize: 15 });
    const fit = new FitAddon.FitAddon();
    terminal.loadAddon(fit);
    terminal.open(terminalElement);
    fit.fit();
    // The rows for screen readers, made once the terminal has its size
    // rather than made and made again.
    terminal.options.screenReaderMode = true;
    // On a touch screen the answer line brings the phone's own keyboard and
    // editing; the terminal itself then opens no keyboard of its own.
    if (coarsePointer) terminal.textarea.setAttribute("inputmode", "none");
    drawNext();

    terminal.onData((data) => {
        const { lines, interrupt } = editor.type(data);
        give(lines);
        if (interrupt) restart();
        else redraw();
    });

    // Pasted text is typed text (line_editor.js says how it is read), not
    // the terminal widget's own paste.
    terminalElement.addEventListener("paste", (event) => {
        event.preventDefault();
        event.stopPropagation();
        give(editor.paste(event.clipboardData.getData("text/plain")));
        redraw();
    }, true);

    // Keys that the page handles as every page does, not as a terminal:
    // Tab moves on to the next control; the paste key pastes (as typed, see
    // above); the copy key with a selection copies it and leaves the run
    // alone (without one, Ctrl-C starts a fresh run). False leaves the key
    // to the browser.
    terminal.attachCustomKeyEventHandler((event) => {
        const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
        const command = (event.ctrlKey || event.metaKey) && !event.altKey;
        if (event.key === "Tab" && plain) return false;
        if (command && event.code === "KeyV") return false;
        return !(command && event.code === "KeyC" && terminal.hasSelection());
    });

    // The terminal takes the width it is given: on a resize the line being
    // edited is wiped, the terminal rewraps what it shows, and the line is
    // drawn again from where the output now ends.
    new ResizeObserver(() => {
        if (anchor === null) {
            fit.fit();
            return;
        }
        draw((done) => terminal.write(anchor ? `${toAnchor()}\x1b[J` : "", () => {
            fit.fit();
            dropAnchor();
            redraw();
            done();
        }));
    }).observe(terminalElement);

    const answerForm = document.getElementById("answer-form");
    const answer = answerForm.elements.answer;
    answerForm.addEventListener("submit", (event) => {
        event.preventDefault();
        give(editor.paste(`${answer.value}\n`));
        answer.value = "";
    });
    // Lines pasted into the answer line are sent as they end; what follows
    // the last line end stays to be edited.
    answer.addEventListener("paste", (event) => {
        const text = event.clipboardData.getData("text/plain");
        if (!/[\r\n]/u.test(text)) return;
        event.preventDefault();
        const whole = answer.value.slice(0, answer.selectionStart) + text + answer.value.slice(answer.selectionEnd);
        const lines = whole.split(/\r\n|\r|\n/u);
        answer.value = lines.pop();
        give(editor.paste(lines.map((line) => `${line}\n`).join("")));
    });
    // Sending keeps the focus, and the phone's keyboard, on the answer line.
    answerForm.elements.send.addEventListener("pointerdown", (event) => event.preventDefault());
    for (const control of answerForm.elements) control.disabled = false;

    document.getElementById("restart").addEventListener("click", () => {
        restart();
        if (!coarsePointer) terminal.focus();
    });

    const copyStatus = document.getElementById("copy-status");
    document.getElementById("copy").addEventListener("click", async () => {
        try {
            await navigator.clipboard.writeText(transcript);
            copyStatus.textContent = "Diálogo copiado.";
        } catch {
            copyStatus.textContent = "No se pudo copiar el diálogo.";
        }
    });
}
document.addEventListener("DOMContentLoaded", openTerminal);
