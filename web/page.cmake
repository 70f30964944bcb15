# SPDX-License-Identifier: MIT
# Writes the page from its template, with its style sheets and both
# modules' WebAssembly inside it, the modules in hex (module_bytes.js reads
# them): the page's first response then brings them while the requests for
# its scripts are still on their way.
#   cmake -D TEMPLATE=<index.html> -D OUTPUT=<file> -D STYLES=<.css,...>
#         -D FORM_MODULE=<.wasm> -D PROGRAM_MODULE=<.wasm>
#         -D PROJECT_VERSION=<version> -D ZELPOMIX_DOWNLOADS_URL=<address> -P page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/csp.cmake)
file(READ ${FORM_MODULE} ZELPOMIX_FORM_MODULE HEX)
file(READ ${PROGRAM_MODULE} ZELPOMIX_PROGRAM_MODULE HEX)
# The style goes in last and as it is, since CSS may hold what looks like
# @NAME@: configuring keeps its place.
set(ZELPOMIX_STYLE "@ZELPOMIX_STYLE@")
file(READ ${TEMPLATE} page)
string(CONFIGURE "${page}" page @ONLY)
string(REPLACE "," ";" STYLES "${STYLES}")
set(style "")
foreach(sheet IN LISTS STYLES)
    file(READ ${sheet} text)
    string(APPEND style "${text}")
endforeach()
string(REPLACE "@ZELPOMIX_STYLE@" "${style}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
