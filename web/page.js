// SPDX-License-Identifier: MIT
// The terminal on the page is the program's console: what it writes appears
// as written, and what is typed is echoed, edited (Backspace) and sent line
// by line with Enter, as a terminal in canonical mode does.
"use strict";

const terminal = new Terminal({ convertEol: true, cursorBlink: true, rows: 32, cols: 90 });
terminal.open(document.getElementById("terminal"));
window.zelpomixTerminal = terminal;  // for the browser test

const encoder = new TextEncoder();
let run = null;  // the run that typing goes to

// One run of the program, with the lines typed for it.
function startRun() {
    const lines = [];     // bytes of whole lines not yet read
    let editing = "";     // the line being typed
    let waiting = null;   // a read waiting for the next line
    const own = {
        type(data) {
            for (const c of data) {
                if (c === "\r") {
                    terminal.write("\r\n");
                    lines.push(encoder.encode(editing + "\n"));
                    editing = "";
                    if (waiting) { const w = waiting; waiting = null; w(); }
                } else if (c === "\x7f" || c === "\b") {
                    if (editing.length > 0) {
                        editing = editing.slice(0, -1);
                        terminal.write("\b \b");
                    }
                } else if (c === "\x03") {
                    restart();
                    return;
                } else if (c >= " ") {
                    editing += c;
                    terminal.write(c);
                }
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
        zelpomixWrite: (bytes) => { if (run === own) terminal.write(bytes); },
        zelpomixRead: (capacity) => lines.length > 0
            ? Promise.resolve(take(capacity))
            : new Promise((resolve) => { waiting = () => resolve(take(capacity)); }),
    });
}

// A fresh run; the old one waits for a line that never comes.
function restart() {
    terminal.reset();
    startRun();
    terminal.focus();
}

terminal.onData((data) => run.type(data));
document.getElementById("restart").addEventListener("click", restart);
startRun();
terminal.focus();
