# SPDX-License-Identifier: MIT
# ZELPOMIX_DEBIAN_ARCH: Debian's name for the architecture that the compiler
# builds for (amd64, arm64, armhf), where dpkg-architecture is at hand.
# With ZELPOMIX_DEBIAN_FLAGS, every target is compiled and linked with the
# flags that dpkg-buildflags gives Debian's own packages for that
# architecture, all hardening on: stack protector, fortified C library calls,
# relocations read-only and bound at start-up, and source paths written as
# relative ones, so that the program does not depend on where it was built.
option(ZELPOMIX_DEBIAN_FLAGS "Compile and link with the flags of Debian's packages (dpkg-buildflags)" OFF)

if(ZELPOMIX_DEBIAN_FLAGS)
    find_program(DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
else()
    find_program(DPKG_ARCHITECTURE dpkg-architecture)
endif()
if(NOT DPKG_ARCHITECTURE)
    return()
endif()

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
    OUTPUT_VARIABLE target_triplet OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# (It warns that the C compiler it would ask builds for another system.)
execute_process(COMMAND ${DPKG_ARCHITECTURE} -t${target_triplet} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE ZELPOMIX_DEBIAN_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)

if(ZELPOMIX_DEBIAN_FLAGS)
    # CMake knows no CPPFLAGS: the preprocessor's flags (fortify) go with
    # the compiler's. Run from the source tree, the path that the flags map
    # to "." is the source tree's.
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_ARCHITECTURE} -a${ZELPOMIX_DEBIAN_ARCH} -c dpkg-buildflags --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(kind STREQUAL LDFLAGS)
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()
