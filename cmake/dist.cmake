# SPDX-License-Identifier: MIT
# The release set, for the dist preset: the Debian packages for this
# machine (amd64 on a PC), arm64 and armhf, the portable Linux archive, the
# Windows zip and the source tarball, in ZELPOMIX_DIST_DIR with their
# SHA256SUMS, and the same set in the web site's descargas/ folder.
#
# Each package is its own preset's workflow (configure, build, test,
# package) in its own build tree, run one after another from here: the
# presets alone say how a part is built, so a part built by hand
# (cmake --workflow --preset deb-arm64) is the part built here, and every
# part passes its tests (under qemu or wine where it was cross-compiled)
# before it is packaged. This tree's own tests are the release checks.
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/release-files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
if(ZELPOMIX_SOURCE_DATE_EPOCH STREQUAL "")
    message(FATAL_ERROR "the release set needs the last commit's date: build it from a git "
        "checkout, from a source tarball, or with SOURCE_DATE_EPOCH set")
endif()

set(ZELPOMIX_DIST_DIR ${PROJECT_SOURCE_DIR}/build/dist CACHE PATH "Where the release set is written")
set(ZELPOMIX_SITE_DIR "" CACHE PATH "The web site whose descargas/ folder gets the release set (empty: none)")
set(ZELPOMIX_DIST_PARTS deb deb-arm64 deb-armhf linux windows source
    CACHE STRING "The parts of the release set: the presets that package them, and source")

# Each preset's package, in that preset's build tree (build/<preset>).
zelpomix_release_file(package.deb deb ${ZELPOMIX_DEBIAN_ARCH})
zelpomix_release_file(package.deb-arm64 deb arm64)
zelpomix_release_file(package.deb-armhf deb armhf)
zelpomix_release_file(package.linux linux ${CMAKE_SYSTEM_PROCESSOR})
zelpomix_release_file(package.windows windows x86_64)

set(packages)
set(part_targets)
set(source_tarball)
foreach(part IN LISTS ZELPOMIX_DIST_PARTS)
    if(part STREQUAL source)
        zelpomix_release_file(source_tarball source)
        continue()
    endif()
    if(NOT DEFINED package.${part})
        message(FATAL_ERROR "no part ${part} in the release set")
    endif()
    # Fresh: a release is built from the preset's settings alone. Under the
    # usual umask: CPack gives the members of a Debian package's ar archive
    # the modes of the files it wrote for them.
    add_custom_target(part.${part}
        COMMAND sh -c "umask 022 && exec \"$@\"" umask
            ${CMAKE_COMMAND} --workflow --preset ${part} --fresh
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL VERBATIM
        COMMENT "Building, testing and packaging ${package.${part}}")
    list(APPEND packages ${PROJECT_SOURCE_DIR}/build/${part}/${package.${part}})
    list(APPEND part_targets part.${part})
endforeach()
# One part at a time, in the order listed: each workflow already keeps
# every core busy.
set(previous)
foreach(target IN LISTS part_targets)
    if(previous)
        add_dependencies(${target} ${previous})
    endif()
    set(previous ${target})
endforeach()

string(REPLACE ";" "$<SEMICOLON>" package_list "${packages}")
add_custom_target(release_set ALL
    COMMAND ${CMAKE_COMMAND}
        -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
        -D DIST_DIR=${ZELPOMIX_DIST_DIR}
        -D SITE_DIR=${ZELPOMIX_SITE_DIR}
        -D PACKAGES=${package_list}
        -D SOURCE_TARBALL=${source_tarball}
        -D PREFIX=zelpomix-${PROJECT_VERSION}
        -P ${CMAKE_CURRENT_LIST_DIR}/release-set.cmake
    USES_TERMINAL VERBATIM
    COMMENT "Writing the release set and its SHA256SUMS into ${ZELPOMIX_DIST_DIR}")
if(part_targets)
    add_dependencies(release_set ${part_targets})
endif()

# The release checks, on the set as written.
enable_testing()
set(checks ${PROJECT_SOURCE_DIR}/tests/packaging)
set(dist ${ZELPOMIX_DIST_DIR})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(part IN LISTS ZELPOMIX_DIST_PARTS)
    if(part MATCHES "^deb")
        find_program(LINTIAN lintian REQUIRED)
        add_test(NAME release.lintian.${part}
            COMMAND ${LINTIAN} --pedantic --display-info --fail-on error,warning,info,pedantic
                ${dist}/${package.${part}})
        add_test(NAME release.contents.${part} COMMAND ${checks}/check_deb.sh ${dist}/${package.${part}})
    elseif(part STREQUAL source)
        add_test(NAME release.contents.source
            COMMAND Python3::Interpreter ${checks}/check_archive.py source ${dist}/${source_tarball}
                ${ZELPOMIX_SOURCE_DATE_EPOCH} ${PROJECT_SOURCE_DIR})
    else()
        # The Windows zip must hold the very program that its build tree tested.
        set(tested)
        if(part STREQUAL windows)
            set(tested ${PROJECT_SOURCE_DIR}/build/windows/zelpomix.exe)
        endif()
        add_test(NAME release.contents.${part}
            COMMAND Python3::Interpreter ${checks}/check_archive.py ${part} ${dist}/${package.${part}}
                ${ZELPOMIX_SOURCE_DATE_EPOCH} ${PROJECT_SOURCE_DIR} ${tested})
    endif()
endforeach()

set(copies ${dist})
if(ZELPOMIX_SITE_DIR)
    list(APPEND copies ${ZELPOMIX_SITE_DIR}/descargas)
endif()
add_test(NAME release.checksums COMMAND ${checks}/check_checksums.sh ${copies})

# Built again from the source tarball, in another folder: the package for
# this machine, the Linux archive and the Windows zip (CI's share; by hand,
# tests/packaging/check_reproducible.sh checks any parts the same way).
if(source_tarball)
    set(again)
    foreach(part IN ITEMS deb linux windows)
        if(part IN_LIST ZELPOMIX_DIST_PARTS)
            list(APPEND again ${part})
        endif()
    endforeach()
    add_test(NAME release.reproducible
        COMMAND ${checks}/check_reproducible.sh ${dist}/${source_tarball} ${dist}
            ${CMAKE_BINARY_DIR}/again ${again})
    set_tests_properties(release.reproducible PROPERTIES TIMEOUT 1800)
endif()
set_property(DIRECTORY PROPERTY LABELS release)
