#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless: the unit and
# screen tests on the virtual clock, the fuzz corpus replay, the layer rule, and the
# end-to-end tests of the real binary under Xvfb with SDL's disk audio driver. Then the gates,
# each also a script of its own:
#   format   scripts/check-format.sh    clang-format --dry-run over every C++ file
#   tidy     scripts/check-tidy.sh      clang-tidy over src/, warnings as errors
#   werror   scripts/check-warnings.sh  the build with warnings as errors (build-ci); the
#                                       whole suite then runs in that build
#   asan     scripts/check-asan.sh      unit and screen tests under ASan and UBSan (build-asan)
#   fuzz     scripts/check-fuzz.sh      each fuzz target for 20 s (build-fuzz)
# ORVANTA_GATES chooses them: unset or 1 = all, 0 = none (the suite runs in build/), or a list
# such as "werror asan". Every chosen gate runs; the run fails if the suite or any gate failed.
# ORVANTA_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib-gates.sh

all_gates="format tidy werror asan fuzz"
case "${ORVANTA_GATES:-1}" in
1 | all) gates=$all_gates ;;
0 | none) gates= ;;
*) gates=${ORVANTA_GATES//,/ } ;;
esac
chosen() { [[ " $gates " == *" $1 "* ]]; }

start=$(date +%s)
failed=()
report=()
step() {
    local name=$1
    shift
    local t0
    t0=$(date +%s)
    echo "==== $name"
    if "$@"; then
        report+=("$name: passed in $(($(date +%s) - t0)) s")
    else
        report+=("$name: FAILED in $(($(date +%s) - t0)) s")
        failed+=("$name")
    fi
}

bash scripts/install-deps.sh
chosen format && step format bash scripts/check-format.sh
if chosen werror; then
    step werror bash scripts/check-warnings.sh
    suite_preset=ci
else
    step build bash scripts/build.sh
    suite_preset=default
fi
step tests ctest --preset "$suite_preset" -j "$JOBS"
chosen asan && step asan bash scripts/check-asan.sh
chosen tidy && step tidy bash scripts/check-tidy.sh
chosen fuzz && step fuzz bash scripts/check-fuzz.sh 20

echo "==== summary (gates: ${gates:-none}; ORVANTA_GATES=0 skips them)"
printf '%s\n' "${report[@]}"
echo "total: $(($(date +%s) - start)) s"
echo "steps: $((${#report[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -ne 0 ]; then
    echo "failed: ${failed[*]}"
    exit 1
fi
