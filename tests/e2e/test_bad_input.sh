#!/usr/bin/env bash
# The real binary over bad surroundings: no display gives one clear line and status 1;
# no sound card gives one line and a silent start-up at the right pace; a program folder
# with blanks and command words in its name works. Then the rows of bad media, each with
# its number of lines and its time limit: a folder with a quote in its name and a foreign
# picture saved as a bitmap; no media folder at all, with the lit quit button read over
# and over.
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

wait_for 60 menu_up || fail "the main menu did not come up from a folder with blanks"
t_menu=$(e2e_elapsed)
echo "main menu after ${t_menu}s (video ${video_len}s + greeting ${greet_len}s)"
# Silent, but the video and the greeting still held the start-up for their lengths.
above "$t_menu" "$(echo "$video_len + $greet_len - 0.5" | bc)" || fail "the silent start-up ran too fast"
grep -q "no sound device" "$WORK/guide.err" || fail "no line about the missing sound device: $(cat "$WORK/guide.err")"
e2e_alive || fail "the guide ended"
kill "$GUIDE_PID"
wait "$GUIDE_PID" 2>/dev/null || true
GUIDE_PID=

# Starts the guide at $1, its standard error into $WORK/$2.err.
start_in() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$2.raw" "$1/orvanta" >"$WORK/$2.out" 2>"$WORK/$2.err" &
    GUIDE_PID=$!
    START_NS=$(date +%s%N)
}
stop_guide() {
    kill "$GUIDE_PID" 2>/dev/null || true
    wait "$GUIDE_PID" 2>/dev/null || true
    GUIDE_PID=
}
lines_of() { grep -c "^orvanta: " "$WORK/$1.err" || true; }
# A copy of the media folder made of links, in which single files can be replaced.
linked_media() {
    mkdir -p "$1/res"
    cp "$BUILD/orvanta" "$1/"
    for d in "$BUILD"/res/*; do ln -s "$d" "$1/res/$(basename "$d")"; done
}

# Row: a program folder with a quote in its name, and costs3.bmp a tiny picture of another
# format whose own header claims 14657 x 33023 pixels. The whole start-up, with its sound,
# is there in time; one line, naming the picture; the process stays small.
folder="$WORK/x-quote \"folder"
linked_media "$folder"
rm "$folder/res/costs"
mkdir "$folder/res/costs"
for f in "$BUILD"/res/costs/*; do ln -s "$f" "$folder/res/costs/$(basename "$f")"; done
costs3=$(cd "$folder/res/costs" && ls | grep -i '^costs3\.bmp$')
rm "$folder/res/costs/$costs3"
printf 'GIF89a\x41\x39\xff\x80\x00\x00\x00,\x00\x00\x00\x00\x41\x39\xff\x80\x00\x02\x02\x4c\x01\x00;' >"$folder/res/costs/$costs3"
start_in "$folder" quote
limit=$(echo "$video_len + $greet_len + 6" | bc)
wait_for "${limit%.*}" menu_up || fail "from a folder with a quote the main menu was not up within ${limit}s"
t_menu=$(e2e_elapsed)
echo "folder with a quote: main menu after ${t_menu}s"
above "$t_menu" "$(echo "$video_len + $greet_len - 0.5" | bc)" || fail "from a folder with a quote the video or greeting did not play"
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$GUIDE_PID/status")
[ "$peak_kb" -lt 600000 ] || fail "the foreign picture took ${peak_kb} kB"
sleep 1
[ "$(lines_of quote)" = 1 ] || fail "from a folder with a quote: $(cat "$WORK/quote.err")"
grep -qi "^orvanta: cannot load picture .*costs3\.bmp: not a BMP" "$WORK/quote.err" ||
    fail "no line about the foreign picture: $(cat "$WORK/quote.err")"
above "$(sox -t raw -r "$SOUND_RATE" -e signed -b 16 -c 2 "$WORK/quote.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')" 0.005 ||
    fail "from a folder with a quote the guide was silent"
e2e_alive || fail "the guide ended in a folder with a quote"
stop_guide

# Row: no media folder beside the program. One line at start-up, within a few seconds, and
# still one after the lit quit button was read at every one of 30 moves over it.
folder="$WORK/nomedia"
mkdir -p "$folder"
cp "$BUILD/orvanta" "$folder/"
start_in "$folder" nomedia
wait_for 20 menu_up || fail "without a media folder the main menu was not up within 20 s"
for i in $(seq 30); do
    hover $((MENU_X + 320 + i % 3)) $((MENU_Y + 445))
    sleep 0.05
    hover $((MENU_X + 20)) $((MENU_Y + 460))
    sleep 0.05
done
sleep 0.5
[ "$(lines_of nomedia)" = 1 ] || fail "without a media folder: $(cat "$WORK/nomedia.err")"
grep -q "^orvanta: the media folder $folder/res is missing" "$WORK/nomedia.err" ||
    fail "no line about the missing media folder: $(cat "$WORK/nomedia.err")"
e2e_alive || fail "the guide ended without a media folder"
stop_guide
echo "PASS"
