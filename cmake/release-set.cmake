# SPDX-License-Identifier: MIT
# Writes the release set into DIST_DIR, afresh: the PACKAGES given, the
# source tarball SOURCE_TARBALL (if named) of SOURCE_DIR's HEAD under the
# top folder PREFIX, every file dated EPOCH, and SHA256SUMS in the form
# that `sha256sum -c` reads. Then the same into SITE_DIR/descargas (if a
# site is given), whose page lists them and names the project's address
# HOMEPAGE where there is one (the site's build script, run by NODE,
# writes it). Whatever the umask, every file
# there can be read by all (rw-r--r--) and the folders entered (rwxr-xr-x),
# as a web server needs.
set(file_modes OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folder_modes OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(make_folder folder)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    file(CHMOD ${folder} PERMISSIONS ${folder_modes})
endfunction()

make_folder(${DIST_DIR})
set(names)
foreach(package IN LISTS PACKAGES)
    cmake_path(GET package FILENAME name)
    file(COPY_FILE ${package} ${DIST_DIR}/${name})
    list(APPEND names ${name})
endforeach()

if(SOURCE_TARBALL)
    find_package(Git REQUIRED)
    execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain --untracked-files=no
        WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT changes STREQUAL "")
        message(WARNING "${SOURCE_TARBALL} holds the last commit, without the changes "
            "not committed yet that the packages were built with:\n${changes}")
    endif()
    # git archive gives every file the commit's time: the files are packed
    # again as the archives of the other parts are, dated EPOCH, the set's
    # date, in sorted order with root as owner. The modes git writes follow
    # tar.umask, which a user's configuration may change; unpacked under
    # this umask, they are then made rw-r--r-- and rwxr-xr-x.
    set(unpacked ${DIST_DIR}/source)
    file(MAKE_DIRECTORY ${unpacked})
    execute_process(
        COMMAND ${GIT_EXECUTABLE} archive --format=tar --prefix=${PREFIX}/ HEAD
        COMMAND tar --extract --file=- --directory=${unpacked}
        WORKING_DIRECTORY ${SOURCE_DIR}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            tar --create --file=- --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
            --mode=u=rwX,go=rX --mtime=@${EPOCH} ${PREFIX}
        COMMAND gzip -9n
        WORKING_DIRECTORY ${unpacked}
        OUTPUT_FILE ${DIST_DIR}/${SOURCE_TARBALL}
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${unpacked})
    list(APPEND names ${SOURCE_TARBALL})
endif()

list(SORT names)
set(sums "")
foreach(name IN LISTS names)
    file(SHA256 ${DIST_DIR}/${name} sum)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${DIST_DIR}/SHA256SUMS "${sums}")
list(TRANSFORM names PREPEND ${DIST_DIR}/ OUTPUT_VARIABLE written)
file(CHMOD ${written} ${DIST_DIR}/SHA256SUMS PERMISSIONS ${file_modes})

if(SITE_DIR)
    set(downloads ${SITE_DIR}/descargas)
    make_folder(${downloads})
    foreach(name IN LISTS names ITEMS SHA256SUMS)
        file(COPY_FILE ${DIST_DIR}/${name} ${downloads}/${name})
    endforeach()
    # The site's page of downloads lists what SHA256SUMS names.
    execute_process(COMMAND ${NODE} ${SOURCE_DIR}/web/build.mjs downloads ${downloads} ${HOMEPAGE}
        COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB published LIST_DIRECTORIES false ${downloads}/*)
    file(CHMOD ${published} PERMISSIONS ${file_modes})
endif()
