# SPDX-License-Identifier: MIT
# Runs PROGRAM on INPUT and compares its output with EXPECTED byte for byte.
#   VALGRIND  run it under valgrind: any error or leak fails
#   EMULATOR  run it under this emulator (a cross-compiled program); its
#             CR before each LF is removed before comparing, and standard
#             error is not checked, since the emulator writes there
set(launcher)
if(VALGRIND)
    set(launcher ${VALGRIND} -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=all)
elseif(EMULATOR)
    set(launcher ${EMULATOR})
endif()
# A program caught in a loop writes on without end: its output is cut at
# 100 times the expected length (a fraction of a second at any speed, and
# the program then ends by SIGPIPE) instead of filling the disk.
file(SIZE ${EXPECTED} expected_size)
math(EXPR limit "${expected_size} * 100")
math(EXPR taken "${limit} + 1")
execute_process(COMMAND ${launcher} ${PROGRAM} argument-that-is-ignored
    COMMAND head -c ${taken}
    INPUT_FILE ${INPUT}
    OUTPUT_FILE ${ACTUAL}
    ERROR_VARIABLE errors
    RESULTS_VARIABLE statuses)
file(SIZE ${ACTUAL} actual_size)
if(actual_size GREATER limit)
    message(FATAL_ERROR "output grows beyond ${limit} bytes, 100 times the expected length; "
        "the first ${taken} bytes are in ${ACTUAL}")
endif()
list(GET statuses 0 status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0\n${errors}")
endif()
if(EMULATOR)
    file(READ ${ACTUAL} output)
    string(REPLACE "\r\n" "\n" output "${output}")
    file(WRITE ${ACTUAL} "${output}")
elseif(NOT errors STREQUAL "")
    message(FATAL_ERROR "unexpected standard error:\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ACTUAL} ${EXPECTED}
    RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "output differs from ${EXPECTED}; see ${ACTUAL}\n"
        "  diff ${EXPECTED} ${ACTUAL}")
endif()
