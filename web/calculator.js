// SPDX-License-Identifier: MIT
// A section's calculator: the form's module of that section, by its entry
// points (web/form.cpp), each given what it needs and nothing else. The
// page's form drives it, and so do the tests under Node.

// The module's exports; the NUL-terminated UTF-8 text at an address of its
// memory; and the texts that an entry point gives from index 0 until it
// gives none.
export async function moduleExports(compiling) {
    const { exports } = await WebAssembly.instantiate(await compiling, {
        // It never exits, and no view of its memory outlives a call that
        // may grow it.
        wasi_snapshot_preview1: { proc_exit: (status) => { throw new Error(`the form's module stopped: ${status}`); } },
        env: { emscripten_notify_memory_growth: () => {} },
    });
    exports._initialize();
    const decoder = new TextDecoder();
    const textAt = (at) => {
        const bytes = new Uint8Array(exports.memory.buffer);
        return decoder.decode(bytes.subarray(at, bytes.indexOf(0, at)));
    };
    const listOf = (entry) => {
        const texts = [];
        for (let at = entry(0); at !== 0; at = entry(texts.length)) texts.push(textAt(at));
        return texts;
    };
    return { exports, textAt, listOf };
}

// Memory, names, field texts in, results and messages out.
export async function instantiate(compiling) {
    const { exports, textAt, listOf } = await moduleExports(compiling);
    const encoder = new TextEncoder();
    const memory = () => new Uint8Array(exports.memory.buffer);
    return {
        fieldNames: listOf(exports.form_field_name),
        resultNames: listOf(exports.form_result_name),
        isSentence: (result) => exports.form_result_sentence(result) === 1,
        calculate(texts) {
            texts.forEach((text, field) => {
                const bytes = encoder.encode(text);
                memory().set(bytes, exports.form_field_text(field, bytes.length));
            });
            exports.form_calculate();
        },
        message: (field) => ({ text: textAt(exports.form_field_message(field)), invalid: exports.form_field_invalid(field) === 1 }),
        result: (result) => textAt(exports.form_result_text(result)),
    };
}
