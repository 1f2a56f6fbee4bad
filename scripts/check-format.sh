#!/usr/bin/env bash
# Gate: every C++ file of the tree is formatted as .clang-format says (clang-format --dry-run).
# Lists each file that is not, and fails when there is one.
set -euo pipefail
source "$(dirname "$0")/lib-gates.sh"
cd "$ROOT"

mapfile -t files < <(cxx_sources)
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$JOBS" clang-format --dry-run 2>&1 |
    sed -nE 's/^([^:]+\.(cpp|h)):[0-9]+:[0-9]+: (warning|error):.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
    echo "$bad"
    echo "format: $(echo "$bad" | wc -l) of ${#files[@]} files are not formatted (clang-format -i <file> mends one)"
    exit 1
fi
echo "format: ${#files[@]} files formatted"
