// SPDX-License-Identifier: MIT
// Figures as the reader writes them: the decimal separator of the reader's
// language, the console's digits otherwise untouched.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { decimalSeparator, writeFigure } from "../../web/figures.js";

describe("the reader's decimal separator", () => {
    const cases = [["es-ES", ","], ["es-AR", ","], ["es", ","], ["de-DE", ","], ["es-MX", "."], ["en-US", "."], ["en", "."]];
    for (const [language, separator] of cases) {
        it(`${language}: "${separator}"`, () => assert.equal(decimalSeparator(language), separator));
    }
    it("a tag that is no language gives the point", () => assert.equal(decimalSeparator("not a tag!"), "."));
});

describe("a figure written with a separator", () => {
    const cases = [
        ["30.6122", ",", "30,6122"],
        ["1.22449e+06", ",", "1,22449e+06"],
        ["15", ",", "15"],
        ["2\u00a0×\u00a03.224 o 3\u00a0×\u00a02.632", ",", "2\u00a0×\u00a03,224 o 3\u00a0×\u00a02,632"],
        ["27 (0.361 mm)", ",", "27 (0,361 mm)"],
        ["0.0122449", ".", "0.0122449"],
        // A sentence of figures keeps its full stops.
        ["Elija la EI-76.2 con apilado de 25.4 mm (margen de 0.50 mm).", ",", "Elija la EI-76,2 con apilado de 25,4 mm (margen de 0,50 mm)."],
    ];
    for (const [figure, separator, written] of cases) {
        it(`${figure} with "${separator}"`, () => assert.equal(writeFigure(figure, separator), written));
    }
});
