#!/usr/bin/env bash
# Builds the guide (installing what is missing) and starts it on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/orvanta
