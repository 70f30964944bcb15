# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in the release build tree.
set(ZELPOMIX_MAINTAINER "zelpomix developers <zelpomix@invalid>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME zelpomix)
set(CPACK_PACKAGE_CONTACT "${ZELPOMIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transformer calculator for E-type cores (Spanish dialogue)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "zelpomix asks for the cross-section area of the core of a small mains\n"
    "transformer wound on E-type laminations and answers with the power the\n"
    "core can handle and, on request, with the turns of the input and output\n"
    "windings for the voltages typed (50 Hz, 1.2 T) and the currents in both.\n"
    "Its whole dialogue is in Spanish; answers can also be piped in.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A static program needs no shared library; otherwise dpkg-shlibdeps says which.
if(ZELPOMIX_STATIC)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
