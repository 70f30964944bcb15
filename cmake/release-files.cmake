# SPDX-License-Identifier: MIT
# The name of each release file, all carrying the project's version:
#   zelpomix_release_file(<variable> deb <Debian architecture>)  zelpomix_0.5_arm64.deb
#   zelpomix_release_file(<variable> linux <processor>)          zelpomix-0.5-linux-x86_64.tar.gz
#   zelpomix_release_file(<variable> windows <processor>)        zelpomix-0.5-windows-x86_64.zip
#   zelpomix_release_file(<variable> source)                     zelpomix-0.5.tar.gz
# (a Debian package's name is Debian's own: package_version_architecture).
function(zelpomix_release_file variable kind)
    if(kind STREQUAL deb)
        set(name zelpomix_${PROJECT_VERSION}_${ARGV2}.deb)
    elseif(kind STREQUAL linux)
        set(name zelpomix-${PROJECT_VERSION}-linux-${ARGV2}.tar.gz)
    elseif(kind STREQUAL windows)
        set(name zelpomix-${PROJECT_VERSION}-windows-${ARGV2}.zip)
    elseif(kind STREQUAL source)
        set(name zelpomix-${PROJECT_VERSION}.tar.gz)
    else()
        message(FATAL_ERROR "no release file of kind ${kind}")
    endif()
    set(${variable} ${name} PARENT_SCOPE)
endfunction()
