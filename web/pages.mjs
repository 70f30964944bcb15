// SPDX-License-Identifier: MIT
// What the site's pages share: HTML escaping, inline scripts and styles
// and the content security policy that lets in exactly those, and the
// frame of the pages other than the calculator (the page of packages, the
// page that says a page needs the network).
import crypto from "node:crypto";

export const sha256 = (data) => crypto.createHash("sha256").update(data);

export const escapeHtml = (text) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;")
    .replaceAll(">", "&gt;").replaceAll("\"", "&quot;");

// The text of an inline <script> or <style> ends at the first "</script" or
// "</style", whatever surrounds it.
export function inline(text, element) {
    if (text.toLowerCase().includes(`</${element}`)) throw new Error(`an inline ${element} cannot hold "</${element}"`);
    return text;
}

// A policy that lets in the site's own images, manifest and worker, and,
// of scripts and styles, only the inline ones given (by their SHA-256);
// WebAssembly may compile. The page fetches nothing itself, but tools that
// audit it (Lighthouse) read the site's robots.txt through it: connect-src
// lets them, from the site alone. frame-ancestors is left out: a <meta>
// policy cannot set it.
export function contentSecurityPolicy({ scripts = [], styles = [], wasm = false }) {
    const hashes = (texts) => texts.map((text) => `'sha256-${sha256(text).digest("base64")}'`);
    const script = [...hashes(scripts), ...(wasm ? ["'wasm-unsafe-eval'"] : [])];
    return [
        "default-src 'none'",
        ...(script.length > 0 ? [`script-src ${script.join(" ")}`] : []),
        ...(styles.length > 0 ? [`style-src ${hashes(styles).join(" ")}`] : []),
        "img-src 'self'", "manifest-src 'self'", "worker-src 'self'", "connect-src 'self'", "base-uri 'none'", "form-action 'none'",
    ].join("; ");
}

// The project's address as a link, and the sentence that gives it (a
// paragraph, of class `className` if one is given); none without one.
export const projectLink = (homepage) => `<a href="${escapeHtml(homepage)}">${escapeHtml(homepage)}</a>`;
export const projectPage = (homepage, className = "") => (homepage
    ? `<p${className ? ` class="${className}"` : ""}>La página del proyecto, donde también se informa de los errores:
${projectLink(homepage)}</p>`
    : "");

// The calculator from a page one folder down: its file itself, which a
// page opened from disk reaches too (where a folder is a listing of files).
export const calculatorLink = "<a href=\"../index.html\">calculadora</a>";

// A page of the site other than the calculator, one folder down, with the
// page's style.
export function plainPage({ title, body, style }) {
    return `<!DOCTYPE html>
<!-- SPDX-License-Identifier: MIT -->
<html lang="es">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${contentSecurityPolicy({ styles: [style] })}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="light dark">
<meta name="description" content="${escapeHtml(title)}">
<title>${escapeHtml(title)}</title>
<link rel="icon" href="../icon.svg" type="image/svg+xml">
<style>${inline(style, "style")}</style>
</head>
<body>
<main>
${body}
</main>
</body>
</html>
`;
}
