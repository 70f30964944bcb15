# SPDX-License-Identifier: MIT
# What `cpack` makes of a build tree, the same bytes from every build of one
# commit (file times are ZELPOMIX_SOURCE_DATE_EPOCH, owners root):
#   - the program linked against the shared C library: the Debian package,
#     by CPack's DEB generator (which orders its files itself);
#   - the static program: the portable archive for Linux (.tar.gz);
#   - on Windows: the zip.
# The archives are packed by cmake/archive.cmake from the files that CPack
# stages, because CPack's own archive generators take files in the order a
# directory lists them, which differs from one file system to another.
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/release-files.cmake)

# Whoever publishes the packages sets this, in the cache or in the
# environment (which reaches every part of the release set); lintian flags
# the placeholder.
set(maintainer_placeholder_address zelpomix@invalid)
set(maintainer_placeholder "zelpomix developers <${maintainer_placeholder_address}>")
if(DEFINED ENV{ZELPOMIX_MAINTAINER})
    set(maintainer_default "$ENV{ZELPOMIX_MAINTAINER}")
else()
    set(maintainer_default "${maintainer_placeholder}")
endif()
set(ZELPOMIX_MAINTAINER "${maintainer_default}"
    CACHE STRING "Maintainer named in the packages and the manual pages")

set(CPACK_PACKAGE_NAME zelpomix)
set(CPACK_PACKAGE_CONTACT "${ZELPOMIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transformer calculator for E-type cores (Spanish dialogue)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "zelpomix asks for the cross-section area of the core of a small mains\n"
    "transformer wound on E-type laminations and answers with the power the\n"
    "core can handle and, on request, with the turns of the input and output\n"
    "windings for the voltages typed (50 Hz, 1.2 T) and the currents in both.\n"
    "Its whole dialogue is in Spanish; answers can also be piped in.")
set(docs ${CMAKE_BINARY_DIR}/packaging)
# Folders made by installing (and so in the packages) get rwxr-xr-x,
# whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32 OR ZELPOMIX_STATIC)
    if(WIN32)
        zelpomix_release_file(archive windows ${CMAKE_SYSTEM_PROCESSOR})
        # Text files as Windows editors expect them, beside the program.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/README.es.md ${PROJECT_SOURCE_DIR}/LICENSE)
        foreach(text IN ITEMS README.md README.es.md LICENSE)
            file(READ ${PROJECT_SOURCE_DIR}/${text} content)
            string(REPLACE "\n" "\r\n" content "${content}")
            string(REGEX REPLACE "\\.md$" "" name ${text})
            file(WRITE ${docs}/${name}.txt "${content}")
            install(FILES ${docs}/${name}.txt DESTINATION .)
        endforeach()
        # Stripped when linked: the transcripts run on the very file packed.
        set(CPACK_STRIP_FILES OFF)
    else()
        zelpomix_release_file(archive linux ${CMAKE_SYSTEM_PROCESSOR})
        install(FILES README.md README.es.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
        set(CPACK_STRIP_FILES ON)
    endif()
    set(CPACK_GENERATOR External)
    set(CPACK_EXTERNAL_ENABLE_STAGING ON)
    set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/archive.cmake)
    set(CPACK_ZELPOMIX_ARCHIVE ${archive})
    # The staged folder, and so the archive's top folder, is named thus.
    string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" CPACK_PACKAGE_FILE_NAME ${archive})
else()
    # What Debian wants in /usr/share/doc/zelpomix: the licence in its
    # machine-readable form, and a changelog, gzipped.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
    string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])" licence_parts "${licence}")
    set(holder "${CMAKE_MATCH_1}")
    # Paragraphs apart by a line of one dot, every line indented by one space.
    string(REPLACE "\n\n" "\n.\n" terms "${CMAKE_MATCH_2}")
    string(REPLACE "\n" "\n " terms " ${terms}")
    file(WRITE ${docs}/copyright
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: zelpomix\n"
        "\n"
        "Files: *\n"
        "Copyright: ${holder}\n"
        "License: Expat\n"
        "${terms}\n")

    set(ENV{SOURCE_DATE_EPOCH} "${ZELPOMIX_SOURCE_DATE_EPOCH}")
    string(TIMESTAMP release_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    # Rewritten only when it changes, so that a new configure recompresses
    # nothing.
    file(WRITE ${docs}/changelog.new
        "zelpomix (${PROJECT_VERSION}) unstable; urgency=medium\n"
        "\n"
        "  * Release ${PROJECT_VERSION} of the calculator for transformers on E-type cores.\n"
        "\n"
        " -- ${ZELPOMIX_MAINTAINER}  ${release_date}\n")
    file(COPY_FILE ${docs}/changelog.new ${docs}/changelog ONLY_IF_DIFFERENT)
    find_program(GZIP gzip REQUIRED)
    add_custom_command(OUTPUT ${docs}/changelog.gz
        COMMAND ${GZIP} -9nkf ${docs}/changelog
        DEPENDS ${docs}/changelog
        COMMENT "Compressing the changelog")
    add_custom_target(changelog ALL DEPENDS ${docs}/changelog.gz)
    install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    set(placeholder_overrides)
    if(ZELPOMIX_MAINTAINER STREQUAL "${maintainer_placeholder}")
        string(CONCAT placeholder_overrides
            "\n# The maintainer is a placeholder at a reserved host until whoever publishes\n"
            "# the package sets ZELPOMIX_MAINTAINER; these two lines then go.\n"
            "zelpomix: bogus-mail-host Maintainer ${maintainer_placeholder_address}\n"
            "zelpomix: bogus-mail-host-in-debian-changelog ${maintainer_placeholder_address}"
            " (for version ${PROJECT_VERSION}) [usr/share/doc/zelpomix/changelog.gz:1]")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.in ${docs}/zelpomix @ONLY)
    install(FILES ${docs}/zelpomix DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)

    set(CPACK_GENERATOR DEB)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZELPOMIX_DEBIAN_ARCH})
    zelpomix_release_file(CPACK_DEBIAN_FILE_NAME deb ${ZELPOMIX_DEBIAN_ARCH})
    set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

if(NOT WIN32)
    # Stripped as Debian strips programs: the compiler's notes go too.
    string(CONFIGURE [[
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/$<TARGET_FILE_NAME:zelpomix>"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()]] strip_notes @ONLY)
    install(CODE "${strip_notes}")
endif()

# While cpack runs: the packaged files' time, and the architecture whose
# libraries dpkg-shlibdeps looks up for the Depends field.
file(CONFIGURE OUTPUT ${docs}/cpack-environment.cmake CONTENT [[
set(ENV{SOURCE_DATE_EPOCH} "@ZELPOMIX_SOURCE_DATE_EPOCH@")
set(ENV{DEB_HOST_ARCH} "@ZELPOMIX_DEBIAN_ARCH@")
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${docs}/cpack-environment.cmake)
include(CPack)
