// SPDX-License-Identifier: MIT
// Runs the program built for the page under Node, on standard input and
// output, so that the transcripts check it byte for byte. At the end of
// input a read gives nothing, which the program takes as the end. As the
// page does, it hands the module its WebAssembly (zelpomix.wasm, beside it).
//   usage: node run_in_node.mjs zelpomix.js < answers
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const program = path.resolve(process.argv[2]);
const createZelpomix = createRequire(import.meta.url)(program);
const input = fs.readFileSync(0);
let next = 0;
createZelpomix({
    wasmBinary: fs.readFileSync(program.replace(/\.js$/u, ".wasm")),
    zelpomixWrite: (bytes) => fs.writeSync(1, bytes),
    zelpomixRead: async (capacity) => {
        const part = input.subarray(next, next + capacity);
        next += part.length;
        return part;
    },
});
