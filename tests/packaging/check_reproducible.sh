#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the parts named again, from the source tarball unpacked in another
# folder (so with another build path, at another time, and with the commit's
# date taken from the tarball instead of git), and checks that each package
# is byte for byte the one in the release set.
#   usage: check_reproducible.sh SOURCE_TARBALL DIST_DIR WORK_DIR PART...
set -euo pipefail
tarball=$(realpath "$1")
dist=$(realpath "$2")
work=$3
shift 3
parts=$(IFS=';'; echo "$*")

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
tar -xzf "$tarball" -C "$work"
tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
(cd "$tree" && cmake --preset dist -D ZELPOMIX_DIST_PARTS="$parts" \
    -D ZELPOMIX_DIST_DIR="$work/dist" -D ZELPOMIX_SITE_DIR= && cmake --build --preset dist)

differ=0
while read -r _ name; do
    if cmp "$work/dist/$name" "$dist/$name"; then
        echo "$name: identical"
    else
        differ=1
    fi
done < "$work/dist/SHA256SUMS"
exit $differ
