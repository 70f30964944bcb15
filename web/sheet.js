// SPDX-License-Identifier: MIT
// The winding sheet, the design as the page prints it: a button that
// prints it, and the date and the page's address on it (the address holds
// the design's values, so that the sheet leads back to it), written as the
// page is printed (after the form, started first, has written the address).
// The numbers of its own texts, each in a <data value> with a point, are
// written with the reader's separator, as its figures are.
import { writeFigure } from "./figures.js";

const dateText = (date) => new Intl.DateTimeFormat("es", { dateStyle: "long" }).format(date);

export function keepSheet({ sheet, printButton, date, address }, { separator }) {
    for (const number of sheet.querySelectorAll("data")) number.textContent = writeFigure(number.value, separator);
    const note = () => {
        date.textContent = dateText(new Date());
        address.textContent = location.href;
    };
    note();
    window.addEventListener("beforeprint", note);
    printButton.addEventListener("click", () => window.print());
}
