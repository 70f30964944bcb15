# SPDX-License-Identifier: MIT
# Runs PROGRAM (under EMULATOR, if given) with its output on a full disk
# (/dev/full) and into a pipe whose reader goes after a few bytes: each
# must end with status 1 and say so on standard error, with the reason
# that TEXTS (dialogue_texts.json) and REASON_DISK / REASON_PIPE give.
# Where SIGPIPE ends a program (POSIX), a closed pipe is tested elsewhere:
# this is for Windows, where a write into it fails instead.
file(READ ${TEXTS} texts)
string(JSON output_failed GET "${texts}" output_failed)
# Output of many buffers, so that writes follow the reader's going.
string(REPEAT "1 5 0 120 12\n" 2000 answers)
set(input ${CMAKE_CURRENT_BINARY_DIR}/output_failures.in)
file(WRITE ${input} "${answers}")

function(check name reason)
    list(GET statuses 0 status)
    if(NOT status EQUAL 1)
        message(SEND_ERROR "${name}: exit status ${status}, expected 1\n${errors}")
    endif()
    # The emulator may write lines of its own there.
    string(FIND "${errors}" "${output_failed}: ${reason}" found)
    if(found EQUAL -1)
        message(SEND_ERROR "${name}: standard error does not say \"${output_failed}: ${reason}\":\n${errors}")
    endif()
endfunction()

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
    INPUT_FILE ${input}
    OUTPUT_FILE /dev/full
    ERROR_VARIABLE errors
    RESULTS_VARIABLE statuses)
check("full disk" "${REASON_DISK}")

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
    COMMAND head -c 100
    INPUT_FILE ${input}
    OUTPUT_QUIET
    ERROR_VARIABLE errors
    RESULTS_VARIABLE statuses)
check("reader gone" "${REASON_PIPE}")
