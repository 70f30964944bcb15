#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the parts named again from the source tarball unpacked in another
# folder, as a packager would: each Debian package (deb-ARCHITECTURE) by a
# plain dpkg-buildpackage in that one tree, this machine's first with its
# tests, then the source package after them, which lintian must pass; the
# other parts by the dist preset there. With another build path, at another
# time, under umask 077 and in another time zone, and as another user where
# this runs as root (nobody). Checks that each file is byte for byte the
# one in DIST_DIR, and that the files and folders written have their
# published modes all the same. The date is the one that the environment
# gives (SOURCE_DATE_EPOCH) or else the tarball's own (its changelog's).
#   usage: check_reproducible.sh SOURCE_TARBALL DIST_DIR WORK_DIR PART...
# What was built is left in WORK_DIR, but for the unpacked tree.
set -euo pipefail
tarball=$(realpath "$1")
dist=$(realpath "$2")
work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
native=$(dpkg --print-architecture)
debs=() others=()
for part in "$@"; do
    case $part in
    deb-"$native") debs=("$native" "${debs[@]}") ;;
    deb-*) debs+=("${part#deb-}") ;;
    *) others+=("$part") ;;
    esac
done

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
# As root, the build runs as nobody, who must reach the folder it builds
# in: WORK_DIR if every folder above it lets nobody in, else a folder made
# for it by mktemp, and where none can be made, as root.
build=$work
as_user=()
if (($(id -u) == 0)); then
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    reaches() { chown nobody: "$1" && "${as_user[@]}" test -w "$1" -a -x "$1"; }
    if ! reaches "$work"; then
        build=$(mktemp -d)
        # What was built goes to WORK_DIR, whatever the outcome.
        trap 'find "$build" -mindepth 1 -maxdepth 1 ! \( -type d -name "zelpomix-*" \) -exec mv -t "$work" {} +
            rm -rf "$build"' EXIT
        if reaches "$build"; then
            echo "nobody cannot reach $work: built again in $build"
        else
            echo "nobody can reach neither $work nor $build: built again as root"
            as_user=()
        fi
    fi
else
    echo "not root: built again as the same user"
fi
cp "$tarball" "$build/source.tar.gz"
[[ ${#as_user[@]} -eq 0 ]] || chown nobody: "$build/source.tar.gz"

# TZ=XYZ-14 is fourteen hours ahead of UTC, as far as a time zone goes.
# shellcheck disable=SC2016 # expanded by the inner shell
"${as_user[@]}" env HOME="$build" TZ=XYZ-14 bash -c '
    set -euo pipefail
    umask 077
    build=$1 native=$2 others=$3
    shift 3
    cd "$build"
    tar -xzf source.tar.gz
    cd zelpomix-*
    # As many jobs as a CMake build would run.
    jobs=-J${CMAKE_BUILD_PARALLEL_LEVEL:-auto}
    for architecture in "$@"; do
        if [[ $architecture == "$native" ]]; then
            dpkg-buildpackage -us -uc -b "$jobs"
        else
            dpkg-buildpackage -us -uc -b "$jobs" -a "$architecture" -Pcross,nocheck
        fi
    done
    if (($#)); then
        dpkg-buildpackage -us -uc -S
        lintian --pedantic --display-experimental --display-info \
            --fail-on error,warning,info,pedantic,experimental ../zelpomix_*_source.changes
    fi
    if [[ -n $others ]]; then
        cmake --preset dist -D ZELPOMIX_DIST_PARTS="$others" -D ZELPOMIX_DIST_DIR="$build/dist" \
            -D ZELPOMIX_SITE_DIR="$build/site"
        cmake --build --preset dist
    fi' build "$build" "$native" "$(IFS=';'; echo "${others[*]}")" "${debs[@]}"

differ=0
rebuilt=()
for architecture in "${debs[@]}"; do
    rebuilt+=("$(basename "$build"/zelpomix_*_"$architecture".deb)")
done
if ((${#others[@]})); then
    while read -r _ name; do
        rebuilt+=("dist/$name")
    done < "$build/dist/SHA256SUMS"
    "$here/check_published.sh" "$build/dist" "$build/site/descargas" || differ=1
fi
for name in "${rebuilt[@]}"; do
    if cmp "$build/$name" "$dist/$(basename "$name")"; then
        echo "$(basename "$name"): identical"
    else
        differ=1
    fi
done
exit $differ
