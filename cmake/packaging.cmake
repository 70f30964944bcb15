# SPDX-License-Identifier: MIT
# What `cpack` makes of a build tree of the static program: the portable
# archive for Linux (.tar.gz), or on Windows the zip; the same bytes from
# every build of one commit (file times are ZELPOMIX_SOURCE_DATE_EPOCH,
# owners root). The Debian packages are dpkg-buildpackage's, from debian/.
# The archives are packed by cmake/archive.cmake from the files that CPack
# stages, because CPack's own archive generators take files in the order a
# directory lists them, which differs from one file system to another.
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/release-files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/third-party.cmake)

if(NOT (WIN32 OR ZELPOMIX_STATIC))
    return()
endif()

set(CPACK_PACKAGE_NAME zelpomix)
set(docs ${CMAKE_BINARY_DIR}/packaging)
# Folders made by installing (and so in the archives) get rwxr-xr-x,
# whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
    zelpomix_release_file(archive windows ${CMAKE_SYSTEM_PROCESSOR})
    # Beside the program, for whoever downloads it: how to run it, in
    # Spanish (LEEME) and in English (README), and the licence; with CRLF
    # line ends, as Windows editors expect.
    foreach(text IN ITEMS packaging/windows/LEEME.txt packaging/windows/README.txt LICENSE)
        cmake_path(GET text STEM name)
        configure_file(${text} ${docs}/${name}.txt @ONLY NEWLINE_STYLE CRLF)
        install(FILES ${docs}/${name}.txt DESTINATION .)
    endforeach()
    # mingw-w64's C runtime and its POSIX threads (winpthreads).
    zelpomix_third_party(${docs}/THIRD-PARTY.txt . "\r\n" crt2.o libmingwex.a libmsvcrt.a libwinpthread.a)
    # Stripped when linked: the transcripts run on the very file packed.
    set(CPACK_STRIP_FILES OFF)
else()
    zelpomix_release_file(archive linux ${CMAKE_SYSTEM_PROCESSOR})
    install(FILES README.md README.es.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
    # The C library (glibc).
    zelpomix_third_party(${docs}/THIRD-PARTY ${CMAKE_INSTALL_DOCDIR} "\n" libc.a)
    set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/archive.cmake)
set(CPACK_ZELPOMIX_ARCHIVE ${archive})
# The staged folder, and so the archive's top folder, is named thus.
string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" CPACK_PACKAGE_FILE_NAME ${archive})

# While cpack runs: the packed files' time.
file(CONFIGURE OUTPUT ${docs}/cpack-environment.cmake
    CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${ZELPOMIX_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${docs}/cpack-environment.cmake)
include(CPack)
