# SPDX-License-Identifier: MIT
# The notices of the libraries that a static program carries, for the file
# beside its LICENSE: for each Debian package that holds one of the
# `libraries` the compiler links in (libc.a, libwinpthread.a...), what it
# is, where its sources are, and its notice as the package's copyright file
# gives it; then the licences that those notices name from
# /usr/share/common-licenses, which a system without Debian's packages does
# not have. `line_end` ends each line ("\n", or "\r\n" for Windows). The
# file is installed into `destination`; where no dpkg-query says which
# packages the libraries are in, there is none.
#   zelpomix_third_party(<file to write> <destination> <line end> <library>...)
function(zelpomix_third_party output destination line_end)
    find_program(DPKG_QUERY dpkg-query)
    if(NOT DPKG_QUERY)
        message(STATUS "No notices of the libraries linked in: no dpkg-query to find their Debian packages")
        return()
    endif()
    set(packages)
    foreach(library IN LISTS ARGN)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(REAL_PATH ${path} path)
        # "libc6-dev:amd64: /usr/lib/x86_64-linux-gnu/libc.a"
        execute_process(COMMAND ${DPKG_QUERY} --search ${path}
            OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${library}, linked into the program, is ${path}, which no Debian package "
                "holds: its notice, which must go with the program, is nowhere to be found")
        endif()
        string(REGEX REPLACE "[:,].*" "" package "${owner}")
        list(APPEND packages ${package})
    endforeach()
    list(REMOVE_DUPLICATES packages)

    string(CONCAT text
        "zelpomix ${PROJECT_VERSION}: the libraries in the program\n\n"
        "The program is linked statically: besides zelpomix's own code, under the\n"
        "MIT licence (LICENSE), it holds parts of the libraries below, each under\n"
        "its own licence, whose notice follows. zelpomix's sources, from which the\n"
        "program can be built and linked again, with a changed copy of any of these\n"
        "libraries too, are the release's zelpomix-${PROJECT_VERSION}.tar.gz.\n")
    set(licences)
    foreach(package IN LISTS packages)
        execute_process(COMMAND ${DPKG_QUERY} --show
                "--showformat=\${Version}\n\${source:Package}\n\${source:Version}\n\${binary:Summary}" ${package}
            OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\n" ";" fields "${fields}")
        list(GET fields 0 version)
        list(GET fields 1 source)
        list(GET fields 2 source_version)
        list(GET fields 3 summary)
        file(READ /usr/share/doc/${package}/copyright notice)
        string(CONCAT text "${text}\n"
            "==============================================================================\n"
            "${package} ${version}: ${summary}\n\n"
            "Built from Debian's source package ${source} ${source_version}, which\n"
            "`apt-get source ${source}=${source_version}` fetches; the notice, from\n"
            "/usr/share/doc/${package}/copyright, names where its authors publish it.\n\n"
            "${notice}")
        string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]" named "${notice}")
        list(APPEND licences ${named})
    endforeach()
    list(REMOVE_DUPLICATES licences)
    list(SORT licences)
    foreach(licence IN LISTS licences)
        file(READ ${licence} licence_text)
        string(CONCAT text "${text}\n"
            "==============================================================================\n"
            "${licence}, which the notices above name\n\n"
            "${licence_text}")
    endforeach()
    string(REPLACE "\n" "${line_end}" text "${text}")
    file(WRITE ${output} "${text}")
    install(FILES ${output} DESTINATION ${destination})
endfunction()
