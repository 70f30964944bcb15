#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the Debian package given and checks it: its fields, its files,
# the manual page, and the packaged program on every transcript.
#   usage: check_deb.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -x "$package" "$root"
for field in Package Version Architecture Maintainer Section Description; do
    [[ -n $(dpkg-deb -f "$package" "$field") ]] || { echo "no $field field"; exit 1; }
done
program=$root/usr/bin/zelpomix
page=$root/usr/share/man/man1/zelpomix.1.gz
[[ -x $program ]] || { echo "no usr/bin/zelpomix"; exit 1; }
[[ -f $page ]] || { echo "no gzipped manual page"; exit 1; }
gzip -dc "$page" > "$root/zelpomix.1"
cmake -D PAGE="$root/zelpomix.1" -P "$here/../man/check.cmake"

passed=0 failed=0
for input in "$here"/transcripts/*.in; do
    name=$(basename "$input" .in)
    if cmake -D PROGRAM="$program" -D INPUT="$input" -D EXPECTED="${input%.in}.out" \
             -D ACTUAL="$root/$name.actual" -P "$here/transcripts/compare.cmake"; then
        passed=$((passed + 1))
    else
        echo "transcript $name failed"
        failed=$((failed + 1))
    fi
done
echo "packaged program: $passed passed, $failed failed"
((failed == 0))
