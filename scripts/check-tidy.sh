#!/usr/bin/env bash
# Gate: clang-tidy over every source file in src/ (the checks of .clang-tidy, warnings as
# errors), in parallel, on the compile commands of the lint preset (build-lint). Prints each
# finding once and fails when there is one.
set -euo pipefail
source "$(dirname "$0")/lib-gates.sh"
cd "$ROOT"

cmake --preset lint >/dev/null
log=build-lint/clang-tidy.log
set +e
run-clang-tidy -p build-lint -j "$JOBS" -quiet "^$ROOT/src/" >"$log" 2>&1
status=$?
set -e
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*:[0-9]+:[0-9]+: (warning|error):' | sort -u || true)
if [ $status -ne 0 ] || [ -n "$findings" ]; then
    [ -n "$findings" ] && echo "$findings"
    [ -z "$findings" ] && tail -n 30 "$log"
    echo "tidy: $(printf '%s' "$findings" | grep -c . || true) findings in" \
        "$(printf '%s' "$findings" | cut -d: -f1 | sort -u | grep -c . || true) files (full log: $log)"
    exit 1
fi
echo "tidy: $(grep -c "^clang-tidy" "$log" || true) files of src/ checked, no finding"
