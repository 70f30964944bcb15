# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template, with the files it
# keeps and a version taken from their content.
#   cmake -D SITE=<folder> -D FILES=<name,...> -D TEMPLATE=<sw.js> -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(quoted "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${digest}  ${file}\n")
    list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 ZELPOMIX_SITE_VERSION)
list(JOIN quoted ", " ZELPOMIX_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
