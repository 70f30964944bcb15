# SPDX-License-Identifier: MIT
# The page of packages, written by downloads.cmake into small folders: a set
# is listed file by file with its size and SHA-256 and the way to check it;
# without a set the page says which command builds one; a set that does not
# match its SHA256SUMS is refused.
#   cmake -D WORK=<scratch folder> -P downloads_test.cmake
set(script ${CMAKE_CURRENT_LIST_DIR}/downloads.cmake)
file(REMOVE_RECURSE ${WORK})

# Writes the page for `folder`; the result is in `result`.
function(write_page folder)
    execute_process(COMMAND ${CMAKE_COMMAND} -D DIR=${folder} -P ${script}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    set(result ${result} PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_page folder)
    write_page(${folder})
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "no page for ${folder}: ${errors}")
    endif()
    file(READ ${folder}/index.html page)
    foreach(text IN LISTS ARGN)
        string(FIND "${page}" "${text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the page for ${folder} lacks ${text}:\n${page}")
        endif()
    endforeach()
endfunction()

function(expect_refused folder why)
    write_page(${folder})
    if(result EQUAL 0)
        message(FATAL_ERROR "a page for ${folder}, whose set ${why}")
    endif()
endfunction()

set(policy "content=\"default-src 'none'; script-src 'self'")
expect_page(${WORK}/none "${policy}" "<a href=\"../\">calculadora</a>"
    "Todavía no se ha generado aquí ningún paquete" "<code>cmake --workflow --preset dist</code>")

set(set ${WORK}/set)
file(WRITE ${set}/zelpomix_0.5_amd64.deb "abc")
string(REPEAT "x" 2000 text)
file(WRITE "${set}/zelpomix 0.5 & co.zip" "${text}")
string(REPEAT "x" 1572864 text)
file(WRITE ${set}/zelpomix.exe "${text}")
file(WRITE ${set}/SHA256SUMS
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix_0.5_amd64.deb\n"
    "5C0E0EA421571C300B5DF6AEC0A118B5C3DC02E0683A546341D5EFC689DF2F58 *zelpomix 0.5 & co.zip\n"
    "e6abc8a93b5d2dce7d20e9827252ca1316bc1c3fff424ff944eb6d63ce45f8f6  zelpomix.exe\n")
expect_page(${set} "${policy}" "<a href=\"../\">calculadora</a>"
    "<td><a href=\"zelpomix_0.5_amd64.deb\">zelpomix_0.5_amd64.deb</a></td><td>3 bytes</td><td><code>ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad</code></td>"
    "<td><a href=\"zelpomix%200.5%20&amp;%20co.zip\">zelpomix 0.5 &amp; co.zip</a></td><td>2,0 KiB</td><td><code>5c0e0ea421571c300b5df6aec0a118b5c3dc02e0683a546341d5efc689df2f58</code></td>"
    "<td>1,5 MiB</td>"
    "<a href=\"SHA256SUMS\">SHA256SUMS</a>" "<code>sha256sum -c SHA256SUMS</code>")

set(wrong ${WORK}/wrong)
file(WRITE ${wrong}/zelpomix_0.5_amd64.deb "abd")
file(WRITE ${wrong}/SHA256SUMS "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix_0.5_amd64.deb\n")
expect_refused(${wrong} "has a file of another SHA-256")

set(missing ${WORK}/missing)
file(WRITE ${missing}/SHA256SUMS "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  zelpomix_0.5_amd64.deb\n")
expect_refused(${missing} "names a file that is not there")

set(garbled ${WORK}/garbled)
file(WRITE ${garbled}/zelpomix_0.5_amd64.deb "abc")
file(WRITE ${garbled}/SHA256SUMS "ba7816bf  zelpomix_0.5_amd64.deb\n")
expect_refused(${garbled} "has a line that sha256sum does not write")
