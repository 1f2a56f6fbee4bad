#!/usr/bin/env bash
# Runs the whole damage matrix (every media file missing, cut in half, text and empty, each
# a walk through the whole guide) in eight shards, four at a time. The build must exist:
#   bash scripts/run-damage-matrix.sh [build folder]
set -euo pipefail
BUILD=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy GTEST_TOTAL_SHARDS=8
cd "$BUILD"
seq 0 7 | xargs -P 4 -I{} sh -c \
    'GTEST_SHARD_INDEX={} ./orvanta_tests --gtest_filter="*DamageMatrix.*" --gtest_brief=1 >"damage-matrix-{}.log" 2>&1 \
     && echo "shard {}: $(grep "PASSED" "damage-matrix-{}.log")" \
     || { echo "shard {} FAILED:"; grep "^\[  FAILED" "damage-matrix-{}.log"; exit 255; }'
