// SPDX-License-Identifier: MIT
// The page of packages, descargas/index.html: a guide to the files of the
// release set that SHA256SUMS names (which file each person takes, how to
// install and run it, how to check it), then each file with its size and
// SHA-256; without SHA256SUMS, the command that builds the set.
import fs from "node:fs";
import path from "node:path";

import { calculatorLink, escapeHtml, plainPage, projectLink, projectPage, sha256 } from "./pages.mjs";

// "812 bytes", "31,4 KiB", "1,2 MiB": to a tenth, with a decimal comma.
// A size that rounds up to 1024,0 KiB is written 1,0 MiB.
export function sizeText(bytes) {
    if (bytes < 1024) return `${bytes} bytes`;
    const kibTenths = Math.round((bytes * 10) / 1024);
    const [tenths, name] = kibTenths < 10240 ? [kibTenths, "KiB"] : [Math.round((bytes * 10) / (1024 * 1024)), "MiB"];
    return `${Math.floor(tenths / 10)},${tenths % 10} ${name}`;
}

// The characters of a file name that a relative link cannot hold as they are.
const linkTo = (name) => escapeHtml(name.replace(/[%# ?]/gu, (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`));

// The files that DIR/SHA256SUMS names (lines "<sha256>  <name>", as
// sha256sum writes them; "*" before the name for a file read in binary
// mode), each checked against its sum: a set that does not match is an
// error, not a page.
export function listedFiles(dir) {
    const sums = fs.readFileSync(path.join(dir, "SHA256SUMS"), "utf8");
    return sums.split("\n").filter((line) => line !== "").map((line) => {
        const parts = /^([0-9a-fA-F]{64}) [ *](.+)$/u.exec(line);
        if (!parts) throw new Error(`${dir}/SHA256SUMS: not a line of sha256sum: ${line}`);
        const [, sum, name] = parts;
        const file = path.join(dir, name);
        if (!fs.existsSync(file)) throw new Error(`${dir}/SHA256SUMS names ${name}, which is not there`);
        const data = fs.readFileSync(file);
        if (sha256(data).digest("hex") !== sum.toLowerCase())
            throw new Error(`${file} does not have the SHA-256 that SHA256SUMS gives`);
        return { name, bytes: data.length, sum: sum.toLowerCase() };
    });
}

// What a file of the release set is, by the name its build gives it
// (zelpomix_0.5_arm64.deb, zelpomix-0.5-linux-armv6l.tar.gz,
// zelpomix-0.5-windows-x86_64.zip, zelpomix-0.5.tar.gz): its kind, its
// version and the machine it is for. Any other file is listed, and
// offered to no one.
export function releaseFile(name) {
    const kinds = [
        ["deb", /^zelpomix_([^_]+)_(amd64|arm64|armhf)\.deb$/u],
        ["linux", /^zelpomix-(.+)-linux-(x86_64|aarch64|armv6l)\.tar\.gz$/u],
        ["windows", /^zelpomix-(.+)-windows-(x86_64)\.zip$/u],
        ["source", /^zelpomix-([^-]+)\.tar\.gz$/u],
    ];
    for (const [kind, pattern] of kinds) {
        const parts = pattern.exec(name);
        if (parts) return { kind, version: parts[1], machine: parts[2] };
    }
    return { kind: "other" };
}

const described = {
    "deb amd64": "Paquete para Debian, Ubuntu y sus derivados en un equipo Intel o AMD de 64 bits",
    "deb arm64": "Paquete para Raspberry Pi OS de 64 bits y Debian en ARM de 64 bits",
    "deb armhf": "Paquete para Raspberry Pi OS de 32 bits en una Raspberry Pi 2 o posterior (ARMv7)",
    "linux x86_64": "El programa para cualquier Linux en un equipo Intel o AMD de 64 bits",
    "linux aarch64": "El programa para cualquier Linux en ARM de 64 bits",
    "linux armv6l": "El programa para cualquier Linux en ARM de 32 bits, de ARMv6 en adelante",
    "windows x86_64": "El programa para Windows de 64 bits",
    "source": "El código fuente",
};

const code = (text) => `<code>${escapeHtml(text)}</code>`;
const commands = (...lines) => `<pre><code>${lines.map(escapeHtml).join("\n")}</code></pre>`;
// A file of the set to take, on a line of its own, with its size. A
// narrow screen may break its name after an underscore too, as after a
// hyphen.
const offer = (file) => `<a class="file" href="${linkTo(file.name)}">${escapeHtml(file.name).replaceAll("_", "_<wbr>")} `
    + `<span class="size">(${sizeText(file.bytes).replace(" ", "&nbsp;")})</span></a>`;
const list = (items) => `<ul class="offers">\n${items.map((item) => `<li>${item}</li>\n`).join("")}</ul>`;
// A sum in groups of eight digits, between which a narrow screen may break
// the line; copied, it is still one word.
const wrappedSum = (sum) => sum.match(/.{8}/gu).join("<wbr>");

function windowsPart({ windows }) {
    if (!windows) return "";
    return `<h2 id="windows">Windows</h2>
${list([`Para Windows de 64 bits: ${offer(windows)}`])}
<ol>
<li>Descomprima el archivo .zip.</li>
<li>En la carpeta ${code(windows.name.replace(/\.zip$/u, ""))}, haga doble clic en ${code("zelpomix.exe")}: se abre una
ventana de consola con el diálogo. Escriba cada respuesta y presione Enter. ${code("LEEME.txt")}, al lado, cuenta
cómo se usa.</li>
<li>Para que tome las respuestas de un archivo de texto, en ${code("cmd")}, en esa carpeta:
${commands("zelpomix.exe < respuestas.txt")}</li>
</ol>
<p>El programa no está firmado, y Windows puede advertir que no lo conoce: compruebe antes
su <a href="#comprobar">suma</a>.</p>`;
}

// By model, as uname -m and dpkg --print-architecture tell them apart.
function raspberryPiPart({ debs, archives }) {
    const models = [
        ["Raspberry Pi 1, Zero y Zero W", `${code("uname -m")} dice ${code("armv6l")}.`, [archives.armv6l],
            debs.armhf ? ` El paquete ${code(debs.armhf.name)} no sirve en ellas: se niega a instalarse.` : ""],
        ["Raspberry Pi 2 y posteriores, con un sistema de 32 bits",
            `${code("dpkg --print-architecture")} dice ${code("armhf")}, y ${code("uname -m")} dice ${code("armv7l")}
(o ${code("aarch64")} en una Raspberry Pi 4, 400 o 5, cuyo sistema de 32 bits arranca un kernel de 64 bits).`,
            [debs.armhf, archives.armv6l], ""],
        ["Raspberry Pi 3, 4, 400, 5 y Zero 2 W, con un sistema de 64 bits",
            `${code("dpkg --print-architecture")} dice ${code("arm64")}, y ${code("uname -m")} dice ${code("aarch64")}.`,
            [debs.arm64, archives.aarch64], ""],
    ].map(([model, says, files, note]) => [model, says, files.filter(Boolean), note]).filter(([, , files]) => files.length > 0);
    if (models.length === 0) return "";
    const how = [debs.armhf || debs.arm64 ? `un paquete .deb se instala como en <a href="#debian">Debian</a>` : "",
        archives.armv6l || archives.aarch64 ? `un archivo .tar.gz se usa como en <a href="#linux">cualquier otro Linux</a>` : ""]
        .filter(Boolean).join("; ");
    return `<h2 id="raspberry-pi">Raspberry Pi</h2>
<p>El archivo depende del modelo y del sistema. Escriba en una terminal ${code("uname -m")}, que dice qué
procesador ve el sistema, y ${code("dpkg --print-architecture")}, que dice si el sistema es de 32 bits
(${code("armhf")}) o de 64 bits (${code("arm64")}).</p>
${models.map(([model, says, files, note]) => `<h3>${model}</h3>
<p>${says}${note}</p>
${list(files.map(offer))}`).join("\n")}
<p>${how.charAt(0).toUpperCase()}${how.slice(1)}.</p>`;
}

function debianPart({ debs, archives }) {
    const whom = {
        amd64: "un equipo Intel o AMD de 64 bits",
        arm64: "ARM de 64 bits, como una Raspberry Pi 3 o posterior con un sistema de 64 bits",
        armhf: "ARM de 32 bits (ARMv7), como una Raspberry Pi 2 o posterior con un sistema de 32 bits",
    };
    const present = Object.keys(whom).filter((architecture) => debs[architecture]);
    if (present.length === 0) return "";
    const older = Object.keys(archives).length > 0
        ? `\n<p>En un sistema anterior (Debian 11, Ubuntu 20.04) los paquetes no se instalan: tome el programa
para <a href="#linux">cualquier otro Linux</a>.</p>` : "";
    return `<h2 id="debian">Debian, Ubuntu y Raspberry Pi OS</h2>
<p>Los paquetes .deb piden Debian 12, Ubuntu 22.04 o Raspberry Pi OS Bookworm, o una versión
posterior. Tome el de la arquitectura que dice ${code("dpkg --print-architecture")} en una terminal:</p>
${list(present.map((architecture) => `${code(architecture)}, ${whom[architecture]}: ${offer(debs[architecture])}`))}
<p>Para instalarlo, en la carpeta en que lo descargó${present.length > 1 ? " (con el nombre de ese paquete)" : ""}:</p>
${commands(`sudo apt install ./${debs[present[0]].name}`)}
<p>El ${code("./")} hace falta: sin él, apt busca un paquete con ese nombre en los repositorios,
y no lo encuentra. Una vez instalado, ${code("zelpomix")} abre el programa y ${code("man zelpomix")}, su
manual (en español si el sistema está en español; si no, ${code("man -L es zelpomix")}).
${code("sudo apt remove zelpomix")} lo quita.</p>${older}`;
}

function linuxPart({ archives }) {
    const whom = {
        x86_64: "un equipo Intel o AMD de 64 bits",
        aarch64: "ARM de 64 bits",
        armv6l: `ARM de 32 bits, también donde ${code("uname -m")} dice ${code("armv7l")}`,
    };
    const present = Object.keys(whom).filter((machine) => archives[machine]);
    if (present.length === 0) return "";
    const { name } = archives[present[0]];
    return `<h2 id="linux">Cualquier otro Linux</h2>
<p>Estos archivos traen el programa enlazado estáticamente, que funciona en cualquier distribución
sin instalar nada más, con su manual, los README y la licencia. Tome el que termina en lo que dice
${code("uname -m")} en una terminal:</p>
${list(present.map((machine) => `${code(machine)}, ${whom[machine]}: ${offer(archives[machine])}`))}
<p>Para descomprimirlo y usarlo, en la carpeta en que lo descargó${present.length > 1 ? " (con el nombre de ese archivo)" : ""}:</p>
${commands(`tar -xzf ${name}`, `${name.replace(/\.tar\.gz$/u, "")}/bin/zelpomix`)}
<p>Para instalarlo para todos los usuarios, en ${code("/usr/local")}, donde ${code("man zelpomix")}
también encuentra su manual:</p>
${commands(`sudo tar -xzf ${name} -C /usr/local --strip-components=1`)}
<p>El archivo trae solo archivos, sin carpetas: las carpetas que ya hay en ${code("/usr/local")} quedan
como estaban.</p>`;
}

function sourcePart({ source }) {
    if (!source) return "";
    return `<h2 id="codigo-fuente">Código fuente</h2>
${list([offer(source)])}
<p>Para compilarlo y usarlo en Debian 12, Ubuntu 24.04 o posteriores (Ubuntu 22.04 trae un CMake y un g++
demasiado antiguos):</p>
${commands("sudo apt install cmake ninja-build g++", `tar -xzf ${source.name}`, `cd ${source.name.replace(/\.tar\.gz$/u, "")}`,
        "cmake --workflow --preset release && build/release/zelpomix")}`;
}

function checkPart({ windows }) {
    const onWindows = windows ? `
<p>En Windows, en ${code("cmd")}:</p>
${commands(`certutil -hashfile ${windows.name} SHA256`)}
<p>o en PowerShell:</p>
${commands(`Get-FileHash ${windows.name}`)}
<p>Cada una escribe la suma del archivo, que debe ser la que se da abajo (${code("Get-FileHash")} la
escribe en mayúsculas: es la misma).</p>` : "";
    return `<h2 id="comprobar">Comprobar lo descargado</h2>
<p><a href="SHA256SUMS">SHA256SUMS</a> da la suma SHA-256 de cada archivo, la misma que se da abajo. Si la
del archivo descargado es esa, el archivo llegó entero y sin cambios.</p>
<p>En Linux, guarde SHA256SUMS en la misma carpeta que lo descargado y, en una terminal, en esa
carpeta:</p>
${commands("sha256sum -c --ignore-missing SHA256SUMS")}
<p>Junto al nombre de cada archivo descargado debe decir «La suma coincide», u «OK» en un sistema en
inglés. ${code("--ignore-missing")} deja de lado los archivos que no descargó: sin él, sha256sum da un
error por cada uno que falta.</p>${onWindows}`;
}

function everyFilePart(files) {
    const item = (file) => {
        const { kind, machine } = releaseFile(file.name);
        const what = described[machine ? `${kind} ${machine}` : kind];
        return `${offer(file)}${what ? `${what}.<br>` : ""}<span class="sum">SHA-256: <code>${wrappedSum(file.sum)}</code></span>`;
    };
    return `<h2 id="archivos">Todos los archivos</h2>
<ul class="files">
${files.map((file) => `<li>${item(file)}</li>\n`).join("")}<li><a class="file" href="SHA256SUMS">SHA256SUMS</a>La suma SHA-256 de cada archivo.</li>
</ul>`;
}

// The same guide, shortly, for a reader of English.
function inEnglish({ debs, archives, windows }, homepage) {
    const items = [
        windows ? `Windows: ${code(windows.name)}; unzip it and double-click ${code("zelpomix.exe")}.` : "",
        Object.keys(debs).length > 0 ? `Debian 12, Ubuntu 22.04, Raspberry Pi OS Bookworm or later: the .deb of the
architecture that ${code("dpkg --print-architecture")} names, installed with ${code("sudo apt install ./FILE.deb")}.` : "",
        Object.keys(archives).length > 0 ? `A Raspberry Pi 1, Zero or Zero W, and any other Linux: the .tar.gz that
ends in what ${code("uname -m")} says (${code("armv6l")} for any 32-bit ARM); it runs where it is unpacked.` : "",
        `To check a file: ${code("sha256sum -c --ignore-missing SHA256SUMS")}${windows
            ? `; on Windows, ${code("certutil -hashfile FILE SHA256")} or ${code("Get-FileHash FILE")}` : ""}.`,
        homepage ? `The project's page, where bugs are reported too: ${projectLink(homepage)}.` : "",
    ];
    return `<div lang="en">
<h2 id="in-english">In English</h2>
<p>The program's dialogue is in Spanish.</p>
<ul>
${items.filter(Boolean).map((item) => `<li>${item}</li>\n`).join("")}</ul>
</div>`;
}

// DIR/index.html: a guide to the files that DIR/SHA256SUMS names (which
// file each person takes, how to install and run it, how to check it),
// then each file with its size and SHA-256; without SHA256SUMS, the
// command that builds the set. With the project's address (homepage),
// where it is.
export function writeDownloadsPage(dir, style, homepage = "") {
    let title;
    let body;
    if (fs.existsSync(path.join(dir, "SHA256SUMS"))) {
        const files = listedFiles(dir);
        const set = { debs: {}, archives: {}, windows: null, source: null };
        let version = null;
        for (const file of files) {
            const { kind, version: itsVersion, machine } = releaseFile(file.name);
            if (kind === "deb") set.debs[machine] = file;
            else if (kind === "linux") set.archives[machine] = file;
            else if (kind === "windows") set.windows = file;
            else if (kind === "source") set.source = file;
            version ??= itsVersion ?? null;
        }
        const parts = [
            ["windows", "Windows", windowsPart(set)], ["raspberry-pi", "Raspberry Pi", raspberryPiPart(set)],
            ["debian", "Debian, Ubuntu y Raspberry Pi OS", debianPart(set)], ["linux", "Cualquier otro Linux", linuxPart(set)],
            ["codigo-fuente", "Código fuente", sourcePart(set)],
        ].filter(([, , part]) => part !== "");
        const contents = [...parts, ["comprobar", "Comprobar lo descargado"], ["archivos", "Todos los archivos"]];
        title = `Descargar zelpomix${version ? ` ${version}` : ""}`;
        body = `<h1>${escapeHtml(title)}</h1>
<p>El programa de la ${calculatorLink}, para usarlo en su equipo, también sin conexión. Su
diálogo está en español. Elija su caso:</p>
<nav aria-label="Contenido">
<ul>
${contents.map(([id, heading]) => `<li><a href="#${id}">${heading}</a></li>\n`).join("")}</ul>
</nav>
${parts.map(([, , part]) => part).join("\n")}
${checkPart(set)}
${everyFilePart(files)}
${projectPage(homepage)}
${inEnglish(set, homepage)}`;
    } else {
        title = "Descargar zelpomix";
        body = `<h1>${title}</h1>
<p>Todavía no se ha generado aquí ningún paquete. Se generan, desde el
código fuente, con: <code>cmake --workflow --preset dist</code></p>
<p>La ${calculatorLink}, en cambio, ya funciona en el navegador.</p>
${projectPage(homepage)}`;
    }
    fs.mkdirSync(dir, { recursive: true });
    fs.writeFileSync(path.join(dir, "index.html"), plainPage({ title, style, body: `<div class="downloads">\n${body}\n</div>` }));
}
