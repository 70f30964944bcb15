# SPDX-License-Identifier: MIT
# The worker's list of files, and a version that follows their content: the
# same files give the same version, one changed byte another.
#   cmake -D WORK=<scratch folder> -P service_worker_test.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/template.js "@ZELPOMIX_SITE_VERSION@ [@ZELPOMIX_SITE_FILES@]")
file(WRITE ${WORK}/index.html "a")
file(WRITE ${WORK}/page.js "b")

function(write_worker out)
    execute_process(COMMAND ${CMAKE_COMMAND} -D SITE=${WORK} -D FILES=index.html,page.js
            -D TEMPLATE=${WORK}/template.js -P ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
        COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${WORK}/sw.js worker)
    set(${out} "${worker}" PARENT_SCOPE)
endfunction()

write_worker(first)
if(first MATCHES "^([0-9a-f]+) \\[\"index.html\", \"page.js\"\\]\n$")
    string(LENGTH "${CMAKE_MATCH_1}" digits)
endif()
if(NOT digits EQUAL 16)
    message(FATAL_ERROR "the worker from the template: ${first}")
endif()
write_worker(again)
if(NOT again STREQUAL first)
    message(FATAL_ERROR "the same files, another version: ${first} and ${again}")
endif()
file(WRITE ${WORK}/page.js "c")
write_worker(changed)
if(changed STREQUAL first)
    message(FATAL_ERROR "a changed file, the same version: ${first}")
endif()
