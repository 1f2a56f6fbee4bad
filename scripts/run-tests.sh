#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless: the unit
# and screen tests on the virtual clock, and the end-to-end tests of the real binary under
# Xvfb with SDL's disk audio driver.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --preset default -j "$(nproc)"
