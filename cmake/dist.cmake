# SPDX-License-Identifier: MIT
# The release set, for the dist preset: the Debian packages for amd64,
# arm64 and armhf, the static programs for Linux on x86-64, 64-bit ARM and
# ARMv6 and later, the Windows zip and the source tarball, in
# ZELPOMIX_DIST_DIR with their SHA256SUMS, and the same set in the web
# site's descargas/ folder.
#
# A Debian package (part deb-<architecture>) is dpkg-buildpackage's, on a
# copy of the sources in build/deb-<architecture> (cmake/debian-package.cmake):
# for this machine with the tests, for another cross-compiled without them;
# the checks then run its program on every transcript, under qemu. Every
# other part is its own preset's workflow (configure, build, test, package)
# in its own build tree: the presets alone say how a part is built, so a
# part built by hand (cmake --workflow --preset linux-armv6l) is the part
# built here, and passes its tests (under qemu or wine where it was
# cross-compiled) before it is packaged. This tree's own tests are the
# release checks. Every part, one after another, takes the set's date from
# here (cmake/source-date-epoch.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/release-files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
message(STATUS "Every file of the release set dated ${ZELPOMIX_SOURCE_DATE_EPOCH} (${ZELPOMIX_DATE_ORIGIN})")
# The Debian package takes its version from debian/changelog.
file(STRINGS ${changelog} entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^zelpomix \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog's last entry is not for version ${PROJECT_VERSION}, the project's: "
        "${entry}\nAdd one (dch -v ${PROJECT_VERSION}).")
endif()

# Whether the tree is a git checkout (it has its own .git: not a source
# tarball unpacked in a checkout's build folder) whose git answers, which
# makes the source tarball and lists the files that the Debian packages
# are built from.
set(git_checkout OFF)
set(git_refusal "")
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    find_package(Git QUIET)
    if(NOT GIT_FOUND)
        set(git_refusal "git is not installed (Debian: git)")
    else()
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_QUIET ERROR_VARIABLE git_refusal ERROR_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE git_status)
        if(git_status EQUAL 0)
            set(git_checkout ON)
        else()
            # For a tree that another user owns.
            string(APPEND git_refusal "\nTo make it, let git read the tree "
                "(git config --global --add safe.directory ${PROJECT_SOURCE_DIR}).")
        endif()
    endif()
endif()

set(ZELPOMIX_DIST_DIR ${PROJECT_SOURCE_DIR}/build/dist CACHE PATH "Where the release set is written")
set(ZELPOMIX_SITE_DIR "" CACHE PATH "The web site whose descargas/ folder gets the release set (empty: none)")
if(ZELPOMIX_SITE_DIR)
    # The site's build script writes the page of downloads.
    find_program(NODE NAMES node nodejs REQUIRED)
endif()
set(ZELPOMIX_DIST_PARTS deb-amd64 deb-arm64 deb-armhf linux linux-aarch64 linux-armv6l windows source
    CACHE STRING "The parts of the release set: deb-<architecture>, the presets that package the others, and source")

# The source tarball is git's archive of the last commit.
if(source IN_LIST ZELPOMIX_DIST_PARTS AND NOT git_checkout)
    if(git_refusal)
        set(why "git cannot read ${PROJECT_SOURCE_DIR}: ${git_refusal}")
    else()
        set(why "${PROJECT_SOURCE_DIR} is not a git checkout (a source tarball's tree is one already)")
    endif()
    message(STATUS "The source tarball is not made, every other part is: ${why}")
    list(REMOVE_ITEM ZELPOMIX_DIST_PARTS source)
endif()

set(epoch ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZELPOMIX_SOURCE_DATE_EPOCH})
set(git)
if(git_checkout)
    set(git -D GIT=${GIT_EXECUTABLE})
endif()
set(packages)
set(part_targets)
set(source_tarball)
foreach(part IN LISTS ZELPOMIX_DIST_PARTS)
    if(part STREQUAL source)
        zelpomix_release_file(source_tarball source)
        continue()
    elseif(part MATCHES "^deb-(.+)$")
        set(architecture ${CMAKE_MATCH_1})
        zelpomix_release_file(package.${part} deb ${architecture})
        set(build_command ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
            -D WORK_DIR=${PROJECT_SOURCE_DIR}/build/${part} -D ARCHITECTURE=${architecture}
            -D VERSION=${PROJECT_VERSION} ${git}
            -P ${CMAKE_CURRENT_LIST_DIR}/debian-package.cmake)
    elseif(part MATCHES "^linux(-(.+))?$")
        set(machine ${CMAKE_HOST_SYSTEM_PROCESSOR})
        if(CMAKE_MATCH_2)
            set(machine ${CMAKE_MATCH_2})
        endif()
        zelpomix_release_file(package.${part} linux ${machine})
        set(build_command ${CMAKE_COMMAND} --workflow --preset ${part} --fresh)
    elseif(part STREQUAL windows)
        zelpomix_release_file(package.${part} windows x86_64)
        set(build_command ${CMAKE_COMMAND} --workflow --preset ${part} --fresh)
    else()
        message(FATAL_ERROR "no part ${part} in the release set")
    endif()
    add_custom_target(part.${part}
        COMMAND ${epoch} ${build_command}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL VERBATIM
        COMMENT "Building, testing and packaging ${package.${part}}")
    list(APPEND packages ${PROJECT_SOURCE_DIR}/build/${part}/${package.${part}})
    list(APPEND part_targets part.${part})
endforeach()
# One part at a time, in the order listed: each already keeps every core
# busy.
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
        -D NODE=${NODE}
        -D PACKAGES=${package_list}
        -D SOURCE_TARBALL=${source_tarball}
        -D EPOCH=${ZELPOMIX_SOURCE_DATE_EPOCH}
        -D HOMEPAGE=${ZELPOMIX_HOMEPAGE}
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
    if(part MATCHES "^deb-")
        # Everything that dpkg-buildpackage made: the package, its debug
        # symbols' package, and the build's record.
        find_program(LINTIAN lintian REQUIRED)
        string(REGEX REPLACE "\\.deb$" ".changes" changes ${package.${part}})
        add_test(NAME release.lintian.${part}
            COMMAND ${LINTIAN} --pedantic --display-experimental --display-info
                --fail-on error,warning,info,pedantic,experimental
                ${PROJECT_SOURCE_DIR}/build/${part}/${changes})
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
        string(REGEX REPLACE "-.*" "" kind ${part})
        add_test(NAME release.contents.${part}
            COMMAND Python3::Interpreter ${checks}/check_archive.py ${kind} ${dist}/${package.${part}}
                ${ZELPOMIX_SOURCE_DATE_EPOCH} ${PROJECT_SOURCE_DIR} ${tested})
    endif()
endforeach()

# What a check says of a file dated otherwise than the set.
get_property(checks_of_contents DIRECTORY PROPERTY TESTS)
list(FILTER checks_of_contents INCLUDE REGEX "^release\\.contents\\.")
set_tests_properties(${checks_of_contents} PROPERTIES ENVIRONMENT "ZELPOMIX_DATE_ORIGIN=${ZELPOMIX_DATE_ORIGIN}")

set(copies ${dist})
if(ZELPOMIX_SITE_DIR)
    list(APPEND copies ${ZELPOMIX_SITE_DIR}/descargas)
endif()
add_test(NAME release.published COMMAND ${checks}/check_published.sh ${copies})

# Built again from the source tarball, in another folder, under another
# umask and time zone and, where this runs as root, as another user: the
# package for this machine, an ARM one, the Linux archive and the Windows
# zip (CI's share; by hand, tests/packaging/check_reproducible.sh checks any
# parts the same way).
if(source_tarball)
    set(again)
    foreach(part IN ITEMS deb-amd64 deb-armhf linux windows)
        if(part IN_LIST ZELPOMIX_DIST_PARTS)
            list(APPEND again ${part})
        endif()
    endforeach()
    add_test(NAME release.reproducible
        COMMAND ${checks}/check_reproducible.sh ${dist}/${source_tarball} ${dist}
            ${CMAKE_BINARY_DIR}/again ${again})
    # The set's date as it was given: from the environment, or from the
    # tarball's own changelog.
    if(ZELPOMIX_DATE_ORIGIN STREQUAL "SOURCE_DATE_EPOCH")
        set(given_date SOURCE_DATE_EPOCH=set:${ZELPOMIX_SOURCE_DATE_EPOCH})
    else()
        set(given_date SOURCE_DATE_EPOCH=unset:)
    endif()
    set_tests_properties(release.reproducible PROPERTIES TIMEOUT 1800 ENVIRONMENT_MODIFICATION ${given_date})
endif()
set_property(DIRECTORY PROPERTY LABELS release)
