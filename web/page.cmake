# SPDX-License-Identifier: MIT
# Writes the page from its template, with both modules' WebAssembly inside
# it in hex (module_bytes.js reads it): the page's first response then
# brings them while the requests for its scripts are still on their way.
#   cmake -D TEMPLATE=<index.html> -D OUTPUT=<file> -D FORM_MODULE=<.wasm> -D PROGRAM_MODULE=<.wasm>
#         -D PROJECT_VERSION=<version> -D ZELPOMIX_DOWNLOADS_URL=<address> -P page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/csp.cmake)
file(READ ${FORM_MODULE} ZELPOMIX_FORM_MODULE HEX)
file(READ ${PROGRAM_MODULE} ZELPOMIX_PROGRAM_MODULE HEX)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
