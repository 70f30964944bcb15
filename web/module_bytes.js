// SPDX-License-Identifier: MIT
// The page carries each module's WebAssembly in hex, in a data block that
// the page's policy lets no script run from: <script type="application/wasm"
// id="...">. Hex rather than base64 because it keeps the module's bytes
// aligned, so that gzip finds their repeats (a quarter fewer bytes to send).
// The page's first script: the form and the terminal both use it.
"use strict";
function zelpomixModuleBytes(id) {
    const hex = document.getElementById(id).textContent;
    const digit = (at) => {
        const code = hex.charCodeAt(at);
        return code <= 0x39 ? code - 0x30 : code - 0x57;  // "0"-"9", then "a"-"f" (CMake writes lower case)
    };
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; ++i) bytes[i] = (digit(2 * i) << 4) | digit(2 * i + 1);
    return bytes;
}
