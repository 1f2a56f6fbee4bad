#!/usr/bin/env bash
# Gate: the whole build with warnings as errors (-Wall -Wextra -Wshadow -Werror, the ci preset,
# build-ci). The test suite then runs in that build (scripts/run-tests.sh).
set -euo pipefail
source "$(dirname "$0")/lib-gates.sh"
cd "$ROOT"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$JOBS"
