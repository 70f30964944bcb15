// SPDX-License-Identifier: MIT
// The line editor on its own: keys as xterm.js sends them, and pasted text,
// against the lines that the program then reads and the line left shown.
//   usage: node line_editor_test.mjs
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import test from "node:test";

const { LineEditor } = createRequire(import.meta.url)("./line_editor.js");

const left = "\x1b[D", right = "\x1b[C", up = "\x1b[A", down = "\x1b[B";
const home = "\x1b[H", end = "\x1b[F", del = "\x1b[3~", backspace = "\x7f";

// Each key is one chunk of data, as xterm.js sends a key; the expected
// lines are those given, and the line being typed with its cursor as "|".
const keys = [
    ["a key inserts at the cursor", ["2", "0", left, "5", "\r"], ["250"], "|"],
    ["Home and End, in both cursor modes, and Ctrl-A, Ctrl-E", ["2", home, "1", end, "3", "\x01", "0", "\x1bOF", "4"], [], "01234|"],
    ["Delete and Backspace anywhere in the line", ["1", "2", "3", "4", left, left, del, backspace], [], "1|4"],
    ["Backspace at the start and Delete at the end do nothing", [home, backspace, "7", end, del], [], "7|"],
    ["Ctrl-U deletes up to the cursor", ["9", "9", "5", left, "\x15"], [], "|5"],
    ["Left and Right stop at the ends", [left, "1", right, right, "2"], [], "12|"],
    ["any other key sequence is dropped whole", ["1", "\x1b[15~", "\x1bOP", "\x1b[1;5D", "\x1bx", "\x1b", "2"], [], "12|"],
    ["control characters are dropped", ["1", "\x04", "\x1a", "\x9b", "2"], [], "12|"],
    ["a tab separates answers as a space does", ["1", "\t", "5", "\r"], ["1 5"], "|"],
    ["Up and Down recall the lines given, and then the line being typed",
        ["1", "\r", "5", "\r", "9", up, up, up, down, "0"], ["1", "5"], "50|"],
    ["Down from the line being typed does nothing", ["1", "\r", "4", down], ["1"], "4|"],
    ["an empty line is given, but not kept for Up", ["\r", "3", "\r", up, up], ["", "3"], "3|"],
    ["a character beyond the first 64 thousand stays whole", ["\u{1F600}", left, "1"], [], "1|\u{1F600}"],
];

const shown = (editor) => `${editor.beforeCursor}|${editor.text.slice(editor.beforeCursor.length)}`;

test("keys", async (t) => {
    for (const [name, data, lines, line] of keys) {
        await t.test(name, () => {
            const editor = new LineEditor();
            const given = data.flatMap((chunk) => {
                const result = editor.type(chunk);
                assert.equal(result.interrupt, false);
                return result.lines;
            });
            assert.deepEqual(given, lines);
            assert.equal(shown(editor), line);
        });
    }
});

test("Ctrl-C asks for a fresh run, and what follows it is not applied", () => {
    const editor = new LineEditor();
    assert.deepEqual(editor.type("1\r2\x033\r"), { lines: ["1"], interrupt: true });
});

// Pasted text, into a line already holding "ab" with the cursor after "a".
// A line end gives the whole line, as Enter does wherever the cursor is.
const pastes = [
    ["CR, LF and CRLF end lines", "1\r2\n3\r\n4", ["a1b", "2", "3"], "4|"],
    ["a tab separates answers as a space does", "150\t120\n", ["a150 120b"], "|"],
    ["C0 and C1 control characters are neither shown nor read", "1\x00\x07\x1b[D\x7f\x85\x9f2", [], "a1[D2|b"],
    ["text without a line end stays in the line", "5", [], "a5|b"],
];

test("paste", async (t) => {
    for (const [name, text, lines, line] of pastes) {
        await t.test(name, () => {
            const editor = new LineEditor();
            editor.type(`ab${left}`);
            assert.deepEqual(editor.paste(text), lines);
            assert.equal(shown(editor), line);
        });
    }
});
