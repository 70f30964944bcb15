# SPDX-License-Identifier: MIT
# ZELPOMIX_SOURCE_DATE_EPOCH: the time that every packaged file carries, so
# that two builds of one commit give the same bytes. A SOURCE_DATE_EPOCH in
# the environment is taken as it is; otherwise it is the last commit's date,
# from packaging/source-date-epoch where `git archive` filled it in (a source
# tarball), or from git in a checkout. Empty in a copy of the tree without
# either: its packages then carry the time they are made.
set(epoch_file ${PROJECT_SOURCE_DIR}/packaging/source-date-epoch)
file(STRINGS ${epoch_file} filled_epoch REGEX "^[0-9]+$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${epoch_file})

set(ZELPOMIX_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZELPOMIX_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
elseif(filled_epoch)
    set(ZELPOMIX_SOURCE_DATE_EPOCH ${filled_epoch})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        # Only this tree's own repository counts, not one that happens to
        # hold a copy of it: the tree's top must be the repository's.
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-prefix
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE git_status ERROR_QUIET)
        if(git_status EQUAL 0 AND prefix STREQUAL "")
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE ZELPOMIX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
            # A commit or a checkout moves HEAD's log: configure again then.
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
            if(EXISTS ${head_log})
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
            endif()
        endif()
    endif()
endif()
