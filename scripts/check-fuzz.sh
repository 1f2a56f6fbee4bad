#!/usr/bin/env bash
# Gate: builds the libFuzzer targets (the fuzz preset, clang, build-fuzz) and runs each for a
# bounded time on the committed corpus (fuzz/corpus/<target>) and the seeds taken from the
# generated media. Fails on any crash, time-out or memory blow-up; the input that did it is
# kept in build-fuzz/artifacts/<target>/.
#   check-fuzz.sh [seconds per target, default 20]
#   ORVANTA_FUZZ_PARALLEL=n  targets run at once (default: all, at most the jobs allowed)
#   ORVANTA_FUZZ_KEEP_GOING=1  do not stop at a finding; count crashes, time-outs and
#                              memory blow-ups instead (libFuzzer's fork mode)
set -euo pipefail
source "$(dirname "$0")/lib-gates.sh"
cd "$ROOT"

seconds=${1:-20}
targets=(mci_parser mci_commands wave_reader picture_loader clip_opener)
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ not found (scripts/install-deps.sh installs it); fuzz targets not run"
    exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS"

seeds=
for b in build-ci build; do
    if [ -d "$b/fuzz/seeds" ]; then seeds="$ROOT/$b/fuzz/seeds"; break; fi
done
parallel=${ORVANTA_FUZZ_PARALLEL:-${#targets[@]}}
[ "$parallel" -gt "$JOBS" ] && parallel=$JOBS

run_one() {
    local t=$1
    local work=$ROOT/build-fuzz/work/$t art=$ROOT/build-fuzz/artifacts/$t/
    rm -rf "$art"
    mkdir -p "$work" "$art"
    local dirs=("$work" "$ROOT/fuzz/corpus/$t")
    [ -n "$seeds" ] && [ -d "$seeds/$t" ] && dirs+=("$seeds/$t")
    local mode=()
    [ "${ORVANTA_FUZZ_KEEP_GOING:-0}" = 1 ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    # A request the allocator cannot meet fails as malloc does in the guide, rather than
    # ending the run; what is really taken is bounded by -rss_limit_mb and -malloc_limit_mb.
    ASAN_OPTIONS=allocator_may_return_null=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        "$ROOT/build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$art" "${mode[@]}" "${dirs[@]}" \
        >"$ROOT/build-fuzz/fuzz_$t.log" 2>&1
}
export -f run_one
export ROOT seconds seeds

set +e
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}; echo "$? {}"' >build-fuzz/status
set -e

failed=0
for t in "${targets[@]}"; do
    log=build-fuzz/fuzz_$t.log
    status=$(awk -v t="$t" '$2 == t {print $1}' build-fuzz/status)
    execs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n1)
    [ -z "$execs" ] && execs=$(grep -oE '^#[0-9]+' "$log" | tail -n1 | tr -d '#' || true)
    rate=$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+).*/\1/p' "$log" | tail -n1)
    finds=$(grep -oE 'oom/timeout/crash: [0-9]+/[0-9]+/[0-9]+' "$log" | tail -n1 || true)
    artifacts=$(find "build-fuzz/artifacts/$t" -type f | wc -l)
    echo "fuzz: $t: ${execs:-0} executions${rate:+, $rate/s}${finds:+, $finds}, exit $status, $artifacts artifacts"
    if [ "$status" != 0 ] || { [ "${ORVANTA_FUZZ_KEEP_GOING:-0}" != 1 ] && [ "$artifacts" -gt 0 ]; }; then
        failed=1
        grep -E 'ERROR: |SUMMARY: |Test unit written' "$log" | head -n 5 | sed 's/^/    /' || true
    fi
done
exit $failed
