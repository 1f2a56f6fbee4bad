#!/usr/bin/env bash
# CPU of the real guide while it plays its start-up clip, beside ffmpeg's whole process on
# the same file (ffmpeg -i clip -f null -), each per second of clip. The guide runs under
# Xvfb with SDL's disk audio driver, as the end-to-end tests start it; its threads' CPU
# (schedstat) is sampled every 10 ms from just before the clip's file is opened until the
# clip's length later. Prints each run and the medians.
# Usage: bench/clip_cpu.sh <build folder> [runs, default 3]
set -euo pipefail
BUILD_DIR=${1:?build folder}
RUNS=${2:-3}

if [ "${3:-}" != "--once" ]; then
    here=$(cd "$(dirname "$0")" && pwd)
    guide=()
    ffm=()
    ratio=()
    for i in $(seq "$RUNS"); do
        read -r g f < <(bash "$here/clip_cpu.sh" "$BUILD_DIR" 1 --once)
        r=$(echo "scale=3; $g / $f" | bc)
        echo "run $i: guide $g ms CPU per clip second, ffmpeg $f, ratio $r"
        guide+=("$g")
        ffm+=("$f")
        ratio+=("$r")
    done
    median() { printf "%s\n" "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
    echo "median: guide $(median "${guide[@]}") ms CPU per clip second, ffmpeg $(median "${ffm[@]}"), ratio $(median "${ratio[@]}")"
    exit 0
fi

source "$(dirname "$0")/../tests/e2e/lib.sh" "$BUILD_DIR"
CLIP=$BUILD/res/video/finalw.avi
[ -f "$CLIP" ] || fail "no clip at $CLIP"
CLIP_S=$(ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$CLIP")

# CPU nanoseconds of every thread of the guide so far.
cpu_ns() {
    local sum=0 f a
    for f in /proc/"$GUIDE_PID"/task/*/schedstat; do
        read -r a _ <"$f" 2>/dev/null || continue
        sum=$((sum + a))
    done
    echo "$sum"
}
clip_open() {
    local f
    for f in /proc/"$GUIDE_PID"/fd/*; do [[ $f -ef $CLIP ]] && return 0; done
    return 1
}

e2e_start
before_t=$EPOCHREALTIME
before_c=0
opened=
while e2e_alive; do
    now=$EPOCHREALTIME
    c=$(cpu_ns)
    if clip_open; then
        opened=1
        break
    fi
    before_t=$now
    before_c=$c
    sleep 0.01
done
[ -n "$opened" ] || fail "the guide never opened its clip"
end=$(echo "$before_t + $CLIP_S" | bc)
last_t=$before_t
last_c=$before_c
while e2e_alive; do
    now=$EPOCHREALTIME
    c=$(cpu_ns)
    if [ "$(echo "$now >= $end" | bc)" = 1 ]; then
        # Linear between the last two samples, at the clip's end.
        c=$(echo "$last_c + ($c - $last_c) * ($end - $last_t) / ($now - $last_t)" | bc -l)
        break
    fi
    last_t=$now
    last_c=$c
    sleep 0.01
done
e2e_alive || fail "the guide ended during its clip"
guide_ms=$(echo "scale=2; ($c - $before_c) / 1000000 / $CLIP_S" | bc -l)

TIMEFORMAT='%U %S'
ff=$({ time ffmpeg -nostdin -hide_banner -loglevel error -i "$CLIP" -f null - >/dev/null 2>&1; } 2>&1)
read -r u s <<<"$ff"
ffmpeg_ms=$(echo "scale=2; ($u + $s) * 1000 / $CLIP_S" | bc -l)
echo "$guide_ms $ffmpeg_ms"
