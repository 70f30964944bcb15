// SPDX-License-Identifier: MIT
// Figures as the reader writes them: the digits that the calculator gives
// (the console's own), with the decimal separator of the reader's language
// in place of the point. "es-ES" and "es-AR" write 30,6122; "es-MX" and
// "en-US" write 30.6122. Nothing else changes: no digit grouping, the same
// exponent ("1,22449e+06").

export function decimalSeparator(language) {
    try {
        const parts = new Intl.NumberFormat(language).formatToParts(0.5);
        return parts.find((part) => part.type === "decimal")?.value ?? ".";
    } catch {
        return ".";  // a language tag that Intl does not take
    }
}

// Writes the figure `text` (with a point) with `separator`: every point
// between two digits, so that a sentence made of figures keeps its full
// stops.
export const writeFigure = (text, separator) => (separator === "." ? text : text.replace(/(?<=\d)\.(?=\d)/gu, separator));
