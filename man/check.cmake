# SPDX-License-Identifier: MIT
# Checks the manual page PAGE: groff renders it with every warning on and
# none given, mandoc's lint (where mandoc is installed) has nothing to say,
# no word is hyphenated at any terminal width, since the page quotes the
# program's output, which must read as the program writes it, and it names
# the project's address HOMEPAGE, or, where that is empty, no address.
find_program(GROFF groff REQUIRED)
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
    ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff (status ${status}):\n${warnings}")
endif()

file(STRINGS ${PAGE} addresses REGEX "://")
if("${HOMEPAGE}" STREQUAL "" AND addresses)
    message(FATAL_ERROR "${PAGE}: without the project's address, it names ${addresses}")
elseif(NOT "${HOMEPAGE}" STREQUAL "" AND NOT addresses STREQUAL ".BR ${HOMEPAGE} .")
    message(FATAL_ERROR "${PAGE}: names \"${addresses}\", not the project's address ${HOMEPAGE}")
endif()

find_program(MANDOC mandoc)
if(MANDOC)
    execute_process(COMMAND ${MANDOC} -T lint -W warning ${PAGE}
        OUTPUT_VARIABLE lint ERROR_VARIABLE lint RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT lint STREQUAL "")
        message(FATAL_ERROR "mandoc -T lint (status ${status}):\n${lint}")
    endif()
endif()

# The page as a terminal shows it, in plain text, `width` characters wide.
# (Semicolons, which the page quotes in answers, would split CMake lists.)
function(render width output)
    execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=${width}n ${PAGE}
        OUTPUT_VARIABLE text ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE ";" "," text "${text}")
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

# A line that ends in a hyphen (groff writes U+2010) is either a word broken
# after a hyphen of its own, whole on one line of a page too wide to break
# any paragraph, or a word hyphenated.
render(5000 unbroken)
foreach(width RANGE 40 120)
    render(${width} text)
    string(REGEX MATCHALL "[^ \n]+(-|‐)\n *[^ \n]+" breaks "${text}")
    foreach(break IN LISTS breaks)
        string(REGEX REPLACE "\n *" "" word "${break}")
        string(FIND "${unbroken}" "${word}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${PAGE}: \"${word}\" is hyphenated at ${width} characters")
        endif()
    endforeach()
endforeach()
