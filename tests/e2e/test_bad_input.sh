#!/usr/bin/env bash
# The real binary over bad surroundings: no display gives one clear line and status 1;
# no sound card gives one line and a silent start-up at the right pace; a program folder
# with blanks and command words in its name works.
source "$(dirname "$0")/lib.sh"

# No display.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$BUILD/orvanta" >"$WORK/nodisplay.out" 2>"$WORK/nodisplay.err"
rc=$?
set -e
[ "$rc" = 1 ] || fail "without a display the exit status is $rc, not 1"
[ "$(wc -l <"$WORK/nodisplay.err")" = 1 ] || fail "without a display: $(cat "$WORK/nodisplay.err")"
grep -q "cannot open the display" "$WORK/nodisplay.err" || fail "no clear line without a display"

# A program folder with blanks and the words "alias" and "wait", and no sound card.
folder="$WORK/my alias wait folder"
mkdir -p "$folder"
cp "$BUILD/orvanta" "$folder/"
ln -s "$BUILD/res" "$folder/res"
video_len=$(media_seconds "$(res_file video/finalw.AVI)")
greet_len=$(media_seconds "$(res_file speech/swg.wav)")

Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$WORK/display")"
# An ALSA device that does not exist stands for a machine without a sound card.
SDL_AUDIODRIVER=alsa AUDIODEV=nosuchcard "$folder/orvanta" >"$WORK/guide.out" 2>"$WORK/guide.err" &
GUIDE_PID=$!
START_NS=$(date +%s%N)

menu_up() {
    shot menu
    above "$(spread menu $((MENU_X + 1 + 430)) $((MENU_Y + 1 + 15)) 100 80)" 0.03
}
wait_for 60 menu_up || fail "the main menu did not come up from a folder with blanks"
t_menu=$(e2e_elapsed)
echo "main menu after ${t_menu}s (video ${video_len}s + greeting ${greet_len}s)"
# Silent, but the video and the greeting still held the start-up for their lengths.
above "$t_menu" "$(echo "$video_len + $greet_len - 0.5" | bc)" || fail "the silent start-up ran too fast"
grep -q "no sound device" "$WORK/guide.err" || fail "no line about the missing sound device: $(cat "$WORK/guide.err")"
e2e_alive || fail "the guide ended"
echo "PASS"
