# SPDX-License-Identifier: MIT
# Run by cpack (its External generator) on the files it staged: packs them
# into CPACK_ZELPOMIX_ARCHIVE (.tar.gz or .zip) under one top folder, the
# same bytes from every build. Names are sorted; owners are root; every time
# is SOURCE_DATE_EPOCH; modes are rw-r--r-- and rwxr-xr-x, whatever the umask.
# A .tar.gz holds files only, a .zip its folders too.
set(top ${CPACK_PACKAGE_FILE_NAME})
set(archive ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_ZELPOMIX_ARCHIVE})
set(modes u=rwX,go=rX)
file(REMOVE ${archive})
# Without an epoch, the files' own times.
set(epoch $ENV{SOURCE_DATE_EPOCH})

if(CPACK_ZELPOMIX_ARCHIVE MATCHES "\\.zip$")
    find_program(ZIP zip REQUIRED)
    # zip takes its times and modes from the files, and stores local time:
    # in UTC the stored time is the epoch's wherever the build runs. -X
    # leaves out the owners and the extra time fields.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${CPACK_TOPLEVEL_DIRECTORY}
        ${CPACK_TOPLEVEL_DIRECTORY}/${top}/*)
    list(SORT entries)
    execute_process(COMMAND chmod -R ${modes} ${top}
        COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
    if(epoch)
        execute_process(COMMAND touch -d @${epoch} ${top} ${entries}
            COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -9 -q ${archive} ${top} ${entries}
        COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
else()
    find_program(TAR tar REQUIRED)
    find_program(GZIP gzip REQUIRED)
    set(stamp)
    if(epoch)
        set(stamp --mtime=@${epoch})
    endif()
    # Files alone, without their folders: unpacked into /usr/local, as root,
    # tar would give an existing folder the mode and owner of the
    # archive's entry for it (rwxr-xr-x root:root for a 2775 root:staff
    # /usr/local/bin). The folders that the files need and that are not
    # there are made as the umask says.
    execute_process(
        COMMAND find ${top} ! -type d
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C sort
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            ${TAR} --create --file=- --format=gnu --no-recursion --files-from=- --owner=0 --group=0 --numeric-owner
            --mode=${modes} ${stamp}
        COMMAND ${GZIP} -9n
        OUTPUT_FILE ${archive}
        COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
