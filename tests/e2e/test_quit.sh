#!/usr/bin/env bash
# Quit requests end the real binary within half a second wherever it waits: SIGTERM during
# the intro video, the greeting and the applause (blocking plays) and a message box,
# SIGINT at the idle main menu, the window closed over the open tutorial menu. The one
# window carries the skip-taskbar state.
source "$(dirname "$0")/lib.sh"

SAVER_SPOT="$((PX + 472)) $((PY + 380))"
INSTALLER="$((GX + 324)) $((GY + 378))"
LIMIT_MS=500

# Sends the window manager's close request (WM_DELETE_WINDOW) to window $1.
cat >"$WORK/close.py" <<'PY'
import ctypes, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
win = int(sys.argv[1])
ev = XEvent()
ev.xclient.type = 33  # ClientMessage
ev.xclient.window = win
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
x.XFlush(d)
print(time.time_ns())
PY

alive() {
    local state
    state=$(awk '{print $3}' "/proc/$GUIDE_PID/stat" 2>/dev/null) && [ "$state" != Z ]
}
guide_window() { xdotool search --name '^Orvanta$' | head -1; }

# Starts the guide again on the same display: restart [binary].
restart() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw" "${1:-$BUILD/orvanta}" >"$WORK/guide.out" 2>"$WORK/guide.err" &
    GUIDE_PID=$!
    START_NS=$(date +%s%N)
}

# Sends a quit request (TERM, INT or close) and checks that the guide ends in time: quit how what.
quit_in_time() {
    local how=$1 what=$2 window t0 ms rc
    window=$(guide_window)
    alive || fail "the guide ended before the quit request ($what)"
    if [ "$how" = close ]; then
        t0=$(python3 "$WORK/close.py" "$window")
    else
        t0=$(date +%s%N)
        kill -"$how" "$GUIDE_PID"
    fi
    while alive && [ $(($(date +%s%N) - t0)) -lt 3000000000 ]; do sleep 0.005; done
    ms=$((($(date +%s%N) - t0) / 1000000))
    set +e
    wait "$GUIDE_PID"
    rc=$?
    set -e
    GUIDE_PID=
    echo "$what: ended ${ms} ms after $how, status $rc"
    [ "$ms" -le "$LIMIT_MS" ] || fail "$what: the guide ended ${ms} ms after $how (limit $LIMIT_MS ms)"
    [ "$rc" = 0 ] || fail "$what: exit status $rc after $how"
}

video_playing() {
    shot video
    above "$(spread video $((345 + 100)) $((251 + 80)) 130 100)" 0.03
}
robot_alone() {
    shot splash
    above "$(spread splash $((PX + 280)) $((PY + 180)) 80 120)" 0.03 &&
        below "$(mean splash $((PX + 430)) $((PY + 15)) 100 80)" 0.02
}

e2e_start
wait_for 15 video_playing || fail "no video"
sleep 1
quit_in_time TERM "the intro video"

restart
wait_for 20 robot_alone || fail "no splash after the video"
quit_in_time TERM "the greeting"

restart
wait_for 40 menu_up || fail "the main menu did not come up"
window=$(guide_window)
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the window is not kept out of the task bar: $(xprop -id "$window" _NET_WM_STATE)"
sleep 1
quit_in_time INT "the main menu, idle"

restart
wait_for 40 menu_up || fail "the main menu did not come up"
# shellcheck disable=SC2086
click $BAND
sleep 1
quit_in_time close "the open tutorial menu"

restart
wait_for 40 menu_up || fail "the main menu did not come up"
# shellcheck disable=SC2086
click $QUIT_SPOT
sleep 1.5
quit_in_time TERM "the applause"

# A program folder whose installer is not executable: its page shows a message box.
folder="$WORK/folder"
mkdir -p "$folder/res"
cp "$BUILD/orvanta" "$folder/"
for d in "$BUILD"/res/*; do [ "$(basename "$d")" = ssaver ] || ln -s "$d" "$folder/res/"; done
mkdir "$folder/res/ssaver"
printf 'not a program\n' >"$folder/res/ssaver/setup.exe"
restart "$folder/orvanta"
wait_for 40 menu_up || fail "the main menu did not come up"
# shellcheck disable=SC2086
click $SAVER_SPOT
sleep 1
# shellcheck disable=SC2086
click $INSTALLER
wait_for 5 grep -q "cannot start the screensaver installer" "$WORK/guide.err" || fail "no failed installer start"
sleep 1
quit_in_time TERM "a message box"
echo "PASS"
