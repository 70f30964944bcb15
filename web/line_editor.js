// SPDX-License-Identifier: MIT
// The line being typed for the program, edited as at a shell's prompt:
// Left/Right, Home/End and Ctrl-A/Ctrl-E move; Backspace, Delete and
// Ctrl-U delete; Up/Down recall the lines given before; Enter gives the
// line. Every other key sequence and control character is dropped whole,
// so what the program reads is the line shown, character for character.
// Pasted text counts as typed: CR, LF and CRLF end lines, a tab separates
// answers as a space does, and control characters (C0 and C1) are dropped.
"use strict";

// What xterm.js sends for each key, in normal and in application cursor
// mode, and the action that the key stands for.
const lineEditorKeys = new Map([
    ["\x1b[D", "left"], ["\x1bOD", "left"], ["\x1b[C", "right"], ["\x1bOC", "right"],
    ["\x1b[A", "up"], ["\x1bOA", "up"], ["\x1b[B", "down"], ["\x1bOB", "down"],
    ["\x1b[H", "home"], ["\x1bOH", "home"], ["\x1b[1~", "home"], ["\x01", "home"],
    ["\x1b[F", "end"], ["\x1bOF", "end"], ["\x1b[4~", "end"], ["\x05", "end"],
    ["\x1b[3~", "delete"], ["\x7f", "backspace"], ["\b", "backspace"], ["\x15", "kill"],
    ["\r", "enter"], ["\t", "space"], ["\x03", "interrupt"],
]);

// One key sequence at the start of `data`: a character, or ESC with what
// follows it (a CSI sequence: ESC [ parameters intermediates final byte;
// SS3: ESC O and one character; otherwise ESC and one character, as Alt
// sends it).
const keySequence = /^(?:\x1b\[[0-?]*[ -/]*[@-~]|\x1bO.|\x1b.?|[^])/su;

// C0, DEL and C1: never part of a line.
const controlCharacters = /[\x00-\x1f\x7f-\x9f]/gu;

class LineEditor {
    constructor() {
        this.characters = [];  // code points, so that no pair of surrogates is split
        this.cursor = 0;       // characters before the cursor
        this.given = [];       // the lines given so far, for Up and Down
        this.recalled = 0;     // which of them is shown; given.length for the line being typed
        this.draft = [];       // the line being typed, while an older one is shown
    }

    get text() { return this.characters.join(""); }
    get beforeCursor() { return this.characters.slice(0, this.cursor).join(""); }
    get atCursor() { return this.characters[this.cursor] ?? ""; }

    // Applies keys as xterm.js sends them. Returns the lines given (each
    // without its line end) and whether Ctrl-C asked for a fresh run; the
    // keys after Ctrl-C are not applied.
    type(data) {
        const lines = [];
        for (let rest = data; rest.length > 0;) {
            const key = keySequence.exec(rest)[0];
            rest = rest.slice(key.length);
            const action = lineEditorKeys.get(key);
            if (action === "interrupt") return { lines, interrupt: true };
            if (action === "enter") lines.push(this.give());
            else if (action) this[action]();
            else if (!key.startsWith("\x1b")) this.insert(key.replace(controlCharacters, ""));
        }
        return { lines, interrupt: false };
    }

    // Applies pasted (or sent) text; returns the lines that it ends.
    paste(text) {
        const lines = [];
        const parts = text.split(/\r\n|\r|\n/u);
        parts.forEach((part, index) => {
            if (index > 0) lines.push(this.give());
            this.insert(part.replaceAll("\t", " ").replace(controlCharacters, ""));
        });
        return lines;
    }

    insert(text) {
        const added = [...text];
        this.characters.splice(this.cursor, 0, ...added);
        this.cursor += added.length;
    }

    space() { this.insert(" "); }
    left() { this.cursor = Math.max(0, this.cursor - 1); }
    right() { this.cursor = Math.min(this.characters.length, this.cursor + 1); }
    home() { this.cursor = 0; }
    end() { this.cursor = this.characters.length; }

    backspace() {
        if (this.cursor === 0) return;
        this.characters.splice(this.cursor - 1, 1);
        this.cursor -= 1;
    }

    delete() { this.characters.splice(this.cursor, 1); }

    // Deletes from the start of the line to the cursor, as a shell does.
    kill() {
        this.characters.splice(0, this.cursor);
        this.cursor = 0;
    }

    up() {
        if (this.recalled === 0) return;
        if (this.recalled === this.given.length) this.draft = this.characters;
        this.recalled -= 1;
        this.show([...this.given[this.recalled]]);
    }

    down() {
        if (this.recalled === this.given.length) return;
        this.recalled += 1;
        this.show(this.recalled === this.given.length ? this.draft : [...this.given[this.recalled]]);
    }

    show(characters) {
        this.characters = characters;
        this.cursor = characters.length;
    }

    // The line as it stands, and a fresh one after it.
    give() {
        const line = this.text;
        if (line !== "") this.given.push(line);
        this.recalled = this.given.length;
        this.show([]);
        this.draft = [];
        return line;
    }
}

if (typeof module === "object") module.exports = { LineEditor };
