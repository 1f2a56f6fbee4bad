#!/usr/bin/env bash
# The main menu end to end: a roll-over animates its medallion, a page opens with its
# drone and returns to the menu and its music, the games page plays its title animation,
# and the quit button shows the credits, plays the applause to its end and ends the
# program; the captured sound holds the music, the drone and the applause.
source "$(dirname "$0")/lib.sh"

GAMES_SPOT="$((PX + 112)) $((PY + 210))"
GAMES_RETURN="$((GX + 323)) $((GY + 410))"

e2e_start
wait_for 40 menu_up || fail "the main menu did not come up"
t_menu=$(e2e_elapsed)
sleep 1.5

# Roll-over: the costs medallion changes between two moments.
hover $((PX + 300)) $((PY + 20))
sleep 0.2
# shellcheck disable=SC2086
hover $COSTS_SPOT
sleep 0.23
shot roll1
sleep 0.17
shot roll2
d=$(compare -metric AE -crop 119x105+$((PX + 421))+$((PY + 7)) "$WORK/roll1.png" "$WORK/roll2.png" null: 2>&1 || true)
above "${d%% *}" 50 || fail "the costs medallion does not animate under the mouse ($d pixels changed)"

# The costs page and back.
# shellcheck disable=SC2086
click $COSTS_SPOT
sleep 1
t_page=$(e2e_elapsed)
shot page
d=$(compare -metric AE "$WORK/menu.png" "$WORK/page.png" null: 2>&1 || true)
above "${d%% *}" 20000 || fail "the costs page did not open"
sleep 1.5
# shellcheck disable=SC2086
xdotool mousemove $PAGE_RETURN
sleep 0.1
t_return=$(e2e_elapsed)
xdotool click 1
sleep 1
shot back
d=$(compare -metric AE -crop 200x200+$((PX + 220))+$((PY + 140)) "$WORK/menu.png" "$WORK/back.png" null: 2>&1 || true)
below "${d%% *}" 4000 || fail "the return did not bring the main menu back ($d pixels differ)"
t_back=$(e2e_elapsed)

# The games page with its title animation.
# shellcheck disable=SC2086
click $GAMES_SPOT
sleep 1
shot games1
sleep 0.35
shot games2
d=$(compare -metric AE -crop 174x78+$((GX + 165))+$((GY + 186)) "$WORK/games1.png" "$WORK/games2.png" null: 2>&1 || true)
above "${d%% *}" 50 || fail "the games page's title does not animate ($d pixels changed)"
# shellcheck disable=SC2086
click $GAMES_RETURN
sleep 1.5

# The quit: credits, applause to its end, the end of the program.
clap_len=$(media_seconds "$(res_file wav/credwav.wav)")
# shellcheck disable=SC2086
click $QUIT_SPOT
t_quit=$(e2e_elapsed)
sleep 0.6
shot credits
below "$(mean credits $((GX + 20)) $((GY + 300)) 80 80)" 0.2 || fail "the credits are not up"
wait_for $((${clap_len%.*} + 8)) bash -c "! kill -0 $GUIDE_PID 2>/dev/null" || fail "the program did not end after the credits"
t_end=$(e2e_elapsed)
set +e
wait "$GUIDE_PID"
rc=$?
set -e
GUIDE_PID=
[ "$rc" = 0 ] || fail "the program ended with status $rc"
above "$(echo "$t_end - $t_quit" | bc)" "$(echo "$clap_len - 0.6" | bc)" || fail "the program ended before the applause"

# The sound: music on the menu, the drone on the page, the applause at the end.
music=$(sound_rms "$(echo "$t_menu + 0.5" | bc)" "$(echo "$t_menu + 1.4" | bc)")
drone=$(sound_rms "$t_page" "$(echo "$t_page + 1.2" | bc)")
clap=$(sound_rms "$(echo "$t_quit + 0.5" | bc)" "$(echo "$t_quit + $clap_len - 0.5" | bc)")
# From the drone's end (the return's press) to the music's start: the gap of silence.
read -r gap_at gap_ms <<<"$(sound_silence "$(echo "$t_return - 0.5" | bc)" "$(echo "$t_return + 1.0" | bc)")"
echo "sound rms: music $music, drone $drone, applause $clap; back at ${t_back}s, ended ${t_end}s"
echo "return at ${t_return}s: silence from ${gap_at}s for ${gap_ms} ms before the music"
above "$music" 0.003 || fail "no music on the main menu"
above "$drone" 0.003 || fail "no drone on the page"
above "$clap" 0.003 || fail "no applause"
above "$gap_ms" 0 || fail "no silence between the drone and the music at the return"
# The music starts at the menu loop timer's first tick, 100 ms after the return; it is heard
# one device buffer (512 frames, 23 ms) later, and the capture adds a little jitter.
[ "$gap_ms" -le 150 ] || fail "the music came back ${gap_ms} ms after the drone stopped (more than 150 ms)"
echo "PASS"
