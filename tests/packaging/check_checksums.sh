#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that each folder's SHA256SUMS names every release file in it (all
# but SHA256SUMS itself and the downloads page), that `sha256sum -c`
# accepts it, and that every folder's equals the first folder's.
#   usage: check_checksums.sh FOLDER...
set -euo pipefail
first=$(realpath "$1")/SHA256SUMS
for folder in "$@"; do
    listed=$(cut -d' ' -f3- "$folder/SHA256SUMS" | LC_ALL=C sort)
    present=$(find "$folder" -maxdepth 1 -type f ! -name SHA256SUMS ! -name index.html -printf '%f\n' \
        | LC_ALL=C sort)
    [[ $listed == "$present" ]] || { echo "$folder: SHA256SUMS lists $listed; the folder holds $present"; exit 1; }
    (cd "$folder" && sha256sum --check --strict SHA256SUMS)
    cmp "$folder/SHA256SUMS" "$first"
done
