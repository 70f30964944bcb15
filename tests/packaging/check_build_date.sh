#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release set's date is the one that dpkg-buildpackage gives the
# Debian package, and what makes the source tarball is never lost without a
# word: configures the dist preset on trees made from this checkout's last
# commit and checks what it says. The date is debian/changelog's, as
# dpkg-parsechangelog reads it, or SOURCE_DATE_EPOCH where that is set; a
# changelog without a date stops the build. A checkout that git refuses
# (owned by another user) and a source tarball's tree make every part but
# the source tarball, and say why.
#   usage: check_build_date.sh SOURCE_DIR
# Status 77 (skipped) where SOURCE_DIR is no git checkout, or where the
# checkout cannot be given to another user (not root).
set -euo pipefail
source_dir=$1
[[ -e $source_dir/.git ]] || { echo "not a git checkout: nothing to make the trees from"; exit 77; }
(($(id -u) == 0)) || { echo "not root: no checkout of another user's can be made"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The user's own safe.directory settings aside.
export GIT_CONFIG_GLOBAL=/dev/null
epoch=$(git -C "$source_dir" show HEAD:debian/changelog | dpkg-parsechangelog -l- -STimestamp)

git clone --quiet --no-hardlinks "$source_dir" "$work/checkout"
git clone --quiet --no-hardlinks "$source_dir" "$work/refused"
chown -R nobody: "$work/refused"
mkdir "$work/tarball" "$work/undated"
git -C "$source_dir" archive HEAD | tar -x -C "$work/tarball"
git -C "$source_dir" archive HEAD | tar -x -C "$work/undated"
sed -i 's/^\( -- .*>  \).*/\1on Christmas Eve/' "$work/undated/debian/changelog"

failed=0
# tree     SOURCE_DATE_EPOCH  status  what it must say (each |-separated part)
cases="
checkout   -                  0       dated $epoch (debian/changelog's last entry)
checkout   1700000000         0       dated 1700000000 (SOURCE_DATE_EPOCH)
refused    -                  0       dated $epoch|The source tarball is not made|detected dubious ownership|git config --global --add safe.directory $work/refused
refused    1700000000         0       dated 1700000000|The source tarball is not made
tarball    -                  0       dated $epoch|The source tarball is not made
undated    -                  1       debian/changelog's last entry gives no date
undated    1700000000         0       dated 1700000000
"
while read -r tree date expected said; do
    [[ -n $tree ]] || continue
    environment=(env -u SOURCE_DATE_EPOCH)
    [[ $date == - ]] || environment=(env SOURCE_DATE_EPOCH="$date")
    status=0
    output=$("${environment[@]}" cmake -S "$work/$tree" -B "$work/build-$tree-$date" -G Ninja \
        -D ZELPOMIX_DIST=ON 2>&1) || status=$?
    # CMake breaks long messages into lines.
    flat=$(tr -s ' \n' ' ' <<<"$output")
    if (((status != 0) != expected)); then
        echo "$tree, SOURCE_DATE_EPOCH $date: status $status:"$'\n'"$output"
        failed=1
        continue
    fi
    IFS='|' read -ra parts <<<"$said"
    for part in "${parts[@]}"; do
        if [[ $flat != *"$part"* ]]; then
            echo "$tree, SOURCE_DATE_EPOCH $date: does not say \"$part\":"$'\n'"$output"
            failed=1
        fi
    done
done <<<"$cases"
exit $failed
