#!/usr/bin/env bash
# Installs what is missing, configures and builds the guide, its media and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default ${ORVANTA_JOBS:+-j "$ORVANTA_JOBS"}
