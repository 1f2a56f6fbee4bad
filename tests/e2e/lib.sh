# Shared by the end-to-end tests: an Xvfb display of our own, the real binary started on
# it with SDL's disk audio driver (the mix goes to a file, at the real pace), screenshots,
# pixel probes and sound measurements. Source it; call e2e_start, then e2e_stop.
set -euo pipefail

BUILD=$(cd "${1:?build folder}" && pwd)
WORK=$(mktemp -d /tmp/orvanta-e2e.XXXXXX)
XVFB_PID=
GUIDE_PID=
SCREEN_W=1024
SCREEN_H=768
# The guide mixes at 22050 Hz, 16-bit stereo; the disk driver captures that as it is.
SOUND_RATE=22050

e2e_cleanup() {
    [ -n "$GUIDE_PID" ] && kill "$GUIDE_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ "${E2E_KEEP:-}" = "" ]; then rm -rf "$WORK"; else echo "kept $WORK"; fi
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/guide.err" ]; then
        echo "the guide's standard error:" >&2
        grep -v "^CRITICAL" "$WORK/guide.err" | tail -n 15 >&2
    fi
    exit 1
}

# Starts Xvfb and the guide found at $1 (default: the build's binary).
e2e_start() {
    local binary=${1:-$BUILD/orvanta}
    Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$WORK/display")"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw" "$binary" >"$WORK/guide.out" 2>"$WORK/guide.err" &
    GUIDE_PID=$!
    START_NS=$(date +%s%N)
}

# Seconds since the guide started.
e2e_elapsed() { echo "scale=2; ($(date +%s%N) - $START_NS) / 1000000000" | bc; }

# Sleeps until t seconds after the start.
e2e_at() {
    local now
    now=$(e2e_elapsed)
    local wait
    wait=$(echo "$1 - $now" | bc)
    if [ "$(echo "$wait > 0" | bc)" = 1 ]; then sleep "$wait"; fi
}

e2e_alive() { kill -0 "$GUIDE_PID" 2>/dev/null; }

# Screenshot of the whole display into $WORK/$1.png.
shot() { import -window root "$WORK/$1.png"; }

# Mean brightness (0..1) of a region of a screenshot: shot x y w h.
mean() { convert "$WORK/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format "%[fx:mean]" info:; }
# Standard deviation of brightness in a region: a picture, not a flat fill, when above ~0.03.
spread() { convert "$WORK/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format "%[fx:standard_deviation]" info:; }
# Hex colour of one pixel.
pixel() { convert "$WORK/$1.png" -format "%[hex:p{$2,$3}]" info:; }

above() { [ "$(echo "$1 > $2" | bc -l)" = 1 ]; }
below() { [ "$(echo "$1 < $2" | bc -l)" = 1 ]; }

click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
}
hover() { xdotool mousemove "$1" "$2"; }

# RMS level of the captured sound between two moments, in seconds since the guide
# started; the mix begins when the sound device opens, a little after the start.
sound_rms() {
    local offset from to
    offset=$(echo "$(e2e_elapsed) - $(sound_seconds)" | bc)
    from=$(echo "$1 - $offset" | bc)
    to=$(echo "$2 - $offset" | bc)
    if [ "$(echo "$from < 0" | bc)" = 1 ]; then from=0; fi
    sox -t raw -r "$SOUND_RATE" -e signed -b 16 -c 2 "$WORK/sound.raw" -n trim "$from" "$(echo "$to - $from" | bc)" stat 2>&1 |
        awk '/RMS +amplitude/ {print $3}'
}
sound_seconds() { echo "scale=2; $(stat -c %s "$WORK/sound.raw") / $((SOUND_RATE * 4))" | bc; }

# The main menu's top-left corner on the display (it is 642x482 pixels, centred).
MENU_X=$(((SCREEN_W - 642) / 2))
MENU_Y=$(((SCREEN_H - 482) / 2))
# Points on the display: the menu's picture starts one pixel inside its border; a page's
# 640x480 picture is centred.
PX=$((MENU_X + 1))
PY=$((MENU_Y + 1))
GX=$(((SCREEN_W - 640) / 2))
GY=$(((SCREEN_H - 480) / 2))
# The band of the main menu that opens the tutorial, the costs hot spot, the quit hot spot,
# and a page's return button.
BAND="$((PX + 321)) $((PY + 158))"
COSTS_SPOT="$((PX + 480)) $((PY + 59))"
QUIT_SPOT="$((PX + 326)) $((PY + 449))"
PAGE_RETURN="$((GX + 324)) $((GY + 410))"
# The tutorial menu's set-up and fast-start buttons and its quit button.
SETUP_BUT="$((MENU_X + 56)) $((MENU_Y + 42 + 13))"
FAST_BUT="$((MENU_X + 56)) $((MENU_Y + 6 + 13))"
QUIT_BUT="$((MENU_X + 597 + 18)) $((MENU_Y + 435 + 20))"

# Repeats a check every 0.25 s until it holds or timeout seconds pass: wait_for 10 check args...
wait_for() {
    local timeout=$1
    shift
    local deadline=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        if "$@"; then return 0; fi
        sleep 0.25
    done
    return 1
}

# A file of the media folder, found without regard to case: res_file video/finalw.AVI
res_file() { find "$BUILD/res" -ipath "$BUILD/res/$1" | head -1; }

media_seconds() {
    case "$1" in
    *.wav | *.WAV) soxi -D "$1" ;;
    *) ffprobe -v error -show_entries format=duration -of csv=p=0 "$1" ;;
    esac
}

# The longest run of silence (both channels below 0.004 of full scale) in the captured
# sound between two moments, in seconds since the guide started: prints where it starts
# (seconds since the start) and how long it lasts in milliseconds.
sound_silence() {
    local offset from
    offset=$(echo "$(e2e_elapsed) - $(sound_seconds)" | bc)
    from=$(echo "$1 - $offset" | bc)
    if [ "$(echo "$from < 0" | bc)" = 1 ]; then from=0; fi
    sox -t raw -r "$SOUND_RATE" -e signed -b 16 -c 2 "$WORK/sound.raw" -t dat - trim "$from" "$(echo "$2 - $1" | bc)" |
        awk -v from="$from" -v offset="$offset" '
            /^;/ { next }
            {
                a = $2 < 0 ? -$2 : $2; b = $3 < 0 ? -$3 : $3
                if (a < 0.004 && b < 0.004) { if (!run) s = $1; run = 1; e = $1 }
                else if (run) { if (e - s > best) { best = e - s; at = s }; run = 0 }
            }
            END {
                if (run && e - s > best) { best = e - s; at = s }
                printf "%.3f %.0f\n", at + from + offset, best * 1000
            }'
}

# The main menu is in view: its picture's top band is not flat.
menu_up() {
    shot menu
    above "$(spread menu $((PX + 430)) $((PY + 15)) 100 80)" 0.03
}
