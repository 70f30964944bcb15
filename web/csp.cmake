# SPDX-License-Identifier: MIT
# The pages' Content-Security-Policy: scripts, styles, images, the manifest
# and the worker from the site alone; WebAssembly may compile, nothing may
# eval. Styles may be inline because the terminal widget inserts <style>
# elements. frame-ancestors is left out: a <meta> policy cannot set it.
set(ZELPOMIX_CSP "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; img-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'")
