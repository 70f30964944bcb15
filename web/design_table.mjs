// SPDX-License-Identifier: MIT
// What the site's build reads for the design section's markup: the rows of
// design_table.def, the table that the design's module is compiled from,
// and the library's lists of laminations and steels, from that module.
import fs from "node:fs";
import { moduleExports } from "./calculator.js";

export const tableFile = new URL("./design_table.def", import.meta.url);

// The text up to the ")" that closes the "(" at `open`, split into columns
// at the commas outside parentheses and string literals, as the C
// preprocessor splits a macro's arguments; and where it ends.
function columnsAt(text, open) {
    const columns = [];
    let depth = 0;
    let start = open + 1;
    for (let at = open + 1; at < text.length; ++at) {
        const c = text[at];
        if (c === "\"" || c === "'") {
            for (++at; text[at] !== c; ++at) if (text[at] === "\\") ++at;
        } else if (c === "(") {
            ++depth;
        } else if (c === "," && depth === 0) {
            columns.push(text.slice(start, at).trim());
            start = at + 1;
        } else if (c === ")" && depth-- === 0) {
            columns.push(text.slice(start, at).trim());
            return { columns, end: at + 1 };
        }
    }
    return { columns, end: text.length };
}

// A column of string literals ("a" "b") as its text; any other as written.
const stringLiterals = /^"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*$/u;
const valueOf = (column) => (stringLiterals.test(column)
    ? [...column.matchAll(/"((?:[^"\\]|\\.)*)"/gu)].map(([literal]) => JSON.parse(literal)).join("")
    : column);

// Comments out, their line breaks kept (so that lines keep their numbers),
// and nothing inside a string literal taken for one.
const withoutComments = (text) => text.replace(/"(?:[^"\\\n]|\\.)*"|\/\/[^\n]*/gu, (match) => (match.startsWith("\"") ? match : ""));

// The table's rows, in its order: each { macro, line } and its columns by
// the names that the macro's #define gives them. Anything but a row, a
// comment or a line of the preprocessor is an error, as is a row of the
// wrong number of columns.
export function readTable(text, file = "design_table.def") {
    const source = withoutComments(text);
    const macros = new Map([...source.matchAll(/^#define (DESIGN_\w+)\(([^)]*)\)/gmu)]
        .map(([, macro, columns]) => [macro, columns.split(",").map((name) => name.trim())]));
    const rows = [];
    const lineAt = (at) => source.slice(0, at).split("\n").length;
    for (let at = 0; at < source.length;) {
        const rest = source.slice(at);
        const space = /^\s+/u.exec(rest);
        if (space) {
            at += space[0].length;
            continue;
        }
        if (rest.startsWith("#")) {
            at = source.indexOf("\n", at) === -1 ? source.length : source.indexOf("\n", at);
            continue;
        }
        const call = /^(\w+)\s*\(/u.exec(rest);
        const names = call && macros.get(call[1]);
        if (!names) throw new Error(`${file}:${lineAt(at)}: not a row of the table: ${rest.split("\n")[0]}`);
        const { columns, end } = columnsAt(source, at + call[0].length - 1);
        if (columns.length !== names.length) {
            throw new Error(`${file}:${lineAt(at)}: ${call[1]} has ${names.length} columns (${names.join(", ")}), not ${columns.length}`);
        }
        rows.push({ macro: call[1], line: lineAt(at), ...Object.fromEntries(names.map((name, i) => [name, valueOf(columns[i])])) });
        at = end;
    }
    return rows;
}

export const designTable = () => readTable(fs.readFileSync(tableFile, "utf8"));

// The laminations ({ name, tongue } in mm), and the keys of each list
// that a field offers (its steels, loads, insulation classes: keys.FIELD,
// from the module's design_FIELD_key), in the library's order, as the
// design's module (its WebAssembly) gives them.
export async function libraryLists(designModule) {
    const { exports, listOf } = await moduleExports(WebAssembly.compile(designModule));
    const laminations = listOf(exports.design_lamination_name);
    const keyLists = Object.keys(exports).map((name) => /^design_(\w+)_key$/u.exec(name)).filter(Boolean);
    return {
        laminations: laminations.map((name, row) => ({ name, tongue: exports.design_lamination_tongue(row) })),
        keys: Object.fromEntries(keyLists.map(([entry, field]) => [field, listOf(exports[entry])])),
    };
}
