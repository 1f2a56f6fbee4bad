#!/usr/bin/env bash
# Gate: the unit and screen tests and the fuzz corpus replay under the address and
# undefined-behaviour sanitizers (the asan preset, build-asan). The end-to-end tests are left
# out: the real binary under Xvfb at the real pace adds minutes and no code the unit and
# screen tests do not reach.
set -euo pipefail
source "$(dirname "$0")/lib-gates.sh"
cd "$ROOT"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"
