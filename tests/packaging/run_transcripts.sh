#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a packaged program on every golden transcript, under an emulator if
# one is given (a program for another architecture).
#   usage: run_transcripts.sh PROGRAM [EMULATOR [ARGUMENT...]]
set -euo pipefail
program=$1
shift
emulator=()
if (($#)); then
    # compare.cmake takes the emulator's command as one list.
    emulator=(-D "EMULATOR=$(IFS=';'; echo "$*")")
fi
transcripts=$(cd "$(dirname "$0")/../transcripts" && pwd)
actual=$(mktemp -d)
trap 'rm -rf "$actual"' EXIT

passed=0 failed=0
for input in "$transcripts"/*.in; do
    name=$(basename "$input" .in)
    if cmake -D PROGRAM="$program" -D INPUT="$input" -D EXPECTED="${input%.in}.out" \
             -D ACTUAL="$actual/$name.actual" "${emulator[@]}" -P "$transcripts/compare.cmake"; then
        passed=$((passed + 1))
    else
        echo "transcript $name failed"
        failed=$((failed + 1))
    fi
done
echo "packaged program: $passed passed, $failed failed"
((failed == 0))
