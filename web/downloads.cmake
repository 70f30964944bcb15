# SPDX-License-Identifier: MIT
# Writes DIR/index.html, the site's page of packages: each file that
# DIR/SHA256SUMS names (lines "<sha256>  <name>", as sha256sum writes them)
# with its size and SHA-256, or, before any package is built, the command
# that builds them. A set that does not match its SHA256SUMS is an error,
# not a page.
#   cmake -D DIR=<folder> -P downloads.cmake
if(NOT DIR)
    message(FATAL_ERROR "usage: cmake -D DIR=<folder> -P downloads.cmake")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/csp.cmake)
file(MAKE_DIRECTORY ${DIR})

function(escape_html out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The characters of a file name that a relative link cannot hold as they are.
function(escape_link out name)
    string(REPLACE "%" "%25" name "${name}")
    string(REPLACE " " "%20" name "${name}")
    string(REPLACE "#" "%23" name "${name}")
    string(REPLACE "?" "%3F" name "${name}")
    escape_html(name "${name}")
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# "812 bytes", "31,4 KiB", "1,2 MiB": to a tenth, with a decimal comma.
function(size_text out bytes)
    if(bytes LESS 1024)
        set(${out} "${bytes} bytes" PARENT_SCOPE)
        return()
    elseif(bytes LESS 1048576)
        set(unit 1024)
        set(unit_name KiB)
    else()
        set(unit 1048576)
        set(unit_name MiB)
    endif()
    math(EXPR tenths "(${bytes} * 10 + ${unit} / 2) / ${unit}")
    math(EXPR whole "${tenths} / 10")
    math(EXPR tenth "${tenths} % 10")
    set(${out} "${whole},${tenth} ${unit_name}" PARENT_SCOPE)
endfunction()

if(EXISTS ${DIR}/SHA256SUMS)
    file(STRINGS ${DIR}/SHA256SUMS sums)
    set(rows "")
    foreach(line IN LISTS sums)
        if(line STREQUAL "")
            continue()
        endif()
        # sha256sum marks a file read in binary mode with "*" before its name.
        if(NOT line MATCHES "^([0-9a-fA-F]+) [ *](.+)$")
            message(FATAL_ERROR "${DIR}/SHA256SUMS: not a line of sha256sum: ${line}")
        endif()
        set(name "${CMAKE_MATCH_2}")
        string(TOLOWER "${CMAKE_MATCH_1}" expected)
        string(LENGTH "${expected}" length)
        if(NOT length EQUAL 64)
            message(FATAL_ERROR "${DIR}/SHA256SUMS: not a SHA-256: ${line}")
        endif()
        if(NOT EXISTS "${DIR}/${name}")
            message(FATAL_ERROR "${DIR}/SHA256SUMS names ${name}, which is not there")
        endif()
        file(SHA256 "${DIR}/${name}" actual)
        if(NOT actual STREQUAL expected)
            message(FATAL_ERROR "${DIR}/${name} does not have the SHA-256 that SHA256SUMS gives")
        endif()
        file(SIZE "${DIR}/${name}" bytes)
        size_text(size ${bytes})
        escape_link(link "${name}")
        escape_html(shown "${name}")
        string(APPEND rows "<tr><td><a href=\"${link}\">${shown}</a></td><td>${size}</td><td><code>${expected}</code></td></tr>\n")
    endforeach()
    set(contents "<table class=\"packages\">
<thead><tr><th>Archivo</th><th>Tamaño</th><th>SHA-256</th></tr></thead>
<tbody>
${rows}</tbody>
</table>
<p>Para comprobar lo descargado, guarde también <a href=\"SHA256SUMS\">SHA256SUMS</a> en la
misma carpeta y ejecute allí: <code>sha256sum -c SHA256SUMS</code></p>")
else()
    set(contents "<p>Todavía no se ha generado aquí ningún paquete. Se generan, desde el
código fuente, con: <code>cmake --workflow --preset dist</code></p>")
endif()

file(WRITE ${DIR}/index.html "<!DOCTYPE html>
<!-- SPDX-License-Identifier: MIT -->
<html lang=\"es\">
<head>
<meta charset=\"utf-8\">
<meta http-equiv=\"Content-Security-Policy\" content=\"${ZELPOMIX_CSP}\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>zelpomix: paquetes para instalar</title>
<link rel=\"icon\" href=\"../icon.svg\" type=\"image/svg+xml\">
<link rel=\"stylesheet\" href=\"../page.css\">
</head>
<body>
<main>
<h1>Paquetes de zelpomix</h1>
<p>El mismo programa que el de la <a href=\"../\">calculadora</a>, para instalarlo en Debian,
Ubuntu o Windows.</p>
${contents}
</main>
</body>
</html>
")
