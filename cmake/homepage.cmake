# SPDX-License-Identifier: MIT
# ZELPOMIX_HOMEPAGE: the project's address, where its releases are and
# where bugs are reported, which the manual pages, the page, its page of
# downloads and the Debian package name. It is debian/control's Homepage
# field, the one place where whoever publishes zelpomix sets it (README.md
# and README.es.md give it too, which the tests check); without one, empty,
# and those leave out what would name it.
set(control ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${control})
file(STRINGS ${control} ZELPOMIX_HOMEPAGE REGEX "^Homepage:" LIMIT_COUNT 1)
string(REGEX REPLACE "^Homepage: *" "" ZELPOMIX_HOMEPAGE "${ZELPOMIX_HOMEPAGE}")
