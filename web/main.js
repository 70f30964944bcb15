// SPDX-License-Identifier: MIT
// The page's script, run where the page has it: before the modules, which
// come in the order that the page's first view is quickest in (the
// program's, whose start takes longest, while the quick form's bytes are
// arriving; the design's last). Each module compiles off the page's main
// work as soon as its bytes are all there.
import { announcer } from "./announcer.js";
import { startDialogue } from "./dialogue.js";
import { decimalSeparator } from "./figures.js";
import { startForm } from "./form.js";
import { compileWhenRead } from "./module_bytes.js";
import { offerInstallAndOffline } from "./offline.js";
import { keepSheet } from "./sheet.js";

const byId = (id) => document.getElementById(id);

const separator = decimalSeparator(navigator.language);
startForm(byId("calculation"), [compileWhenRead("form-module"), compileWhenRead("design-module")], {
    separator,
    announce: announcer(byId("results-summary")),
});
keepSheet({ sheet: document.querySelector(".sheet"), printButton: byId("print-sheet"), date: byId("sheet-date"), address: byId("sheet-address") },
    { separator });

const dialogue = {
    log: byId("log"),
    answerForm: byId("answer-form"),
    restartButton: byId("restart"),
    restartDialog: byId("restart-dialog"),
    copyButton: byId("copy"),
    copyStatus: byId("copy-status"),
};
// The worker's downloads wait until the program has shown its first prompt.
startDialogue(dialogue, compileWhenRead("program-module"), { onFirstOutput: offerInstallAndOffline });
