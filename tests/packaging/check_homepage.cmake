# SPDX-License-Identifier: MIT
# Both READMEs give the project's address HOMEPAGE (debian/control's
# Homepage field) where there is one, and none of them sends anyone to an
# address under .invalid, which cannot exist.
#   cmake -D SOURCE_DIR=<tree> -D HOMEPAGE=<address or nothing> -P check_homepage.cmake
foreach(readme IN ITEMS README.md README.es.md)
    file(READ ${SOURCE_DIR}/${readme} text)
    string(FIND "${text}" "${HOMEPAGE}" found)
    if(NOT "${HOMEPAGE}" STREQUAL "" AND found EQUAL -1)
        message(SEND_ERROR "${readme} does not give the project's address, ${HOMEPAGE} (debian/control's Homepage)")
    endif()
    if(text MATCHES "[a-z0-9-]\\.invalid")
        message(SEND_ERROR "${readme} names an address under .invalid, which cannot exist")
    endif()
endforeach()
