#!/usr/bin/env bash
# The tutorial end to end: the tutorial menu zooms open over the main menu; the set-up
# lesson plays over its display area (a field fills in yellow, the game target blinks);
# the locker room types its message into a yellow box; the fast start begins with its own
# set-up screen; the quit button closes everything and the main menu's music comes back.
# The captured sound holds the door, a click and speech.
source "$(dirname "$0")/lib.sh"

# The tutorial menu lies over the main menu, its picture at the menu's top-left corner.
TX=$MENU_X
TY=$MENU_Y
LOCKER_BUT="$((TX + 56)) $((TY + 222 + 13))"
# The lesson's bordered picture starts about at the display area, pixel 123,44 of the menu.
LX=$((TX + 123 + 1))
LY=$((TY + 44 + 1))

e2e_start
wait_for 40 menu_up || fail "the main menu did not come up"
sleep 1

# shellcheck disable=SC2086
click $BAND
t_open=$(e2e_elapsed)
sleep 0.8
shot tutorial
d=$(compare -metric AE -crop 100x300+$TX+$((TY + 20)) "$WORK/menu.png" "$WORK/tutorial.png" null: 2>&1 || true)
above "${d%% *}" 5000 || fail "the tutorial menu did not open over the main menu ($d)"

# The set-up lesson.
# shellcheck disable=SC2086
click $SETUP_BUT
t_lesson=$(e2e_elapsed)
click_len=$(media_seconds "$(res_file wav/slicclik.wav)")
tick() { echo "$t_lesson + $click_len + $1 * 0.25" | bc; }

# Tick 42 fills the port field (Label1 at 2700,2940 twips) in yellow; it stays so.
e2e_at "$(tick 44)"
shot fields
port=$(pixel fields $((LX + 180 + 5)) $((LY + 196 + 5)))
case "$port" in FFFF00*) ;; *) fail "the port field is not yellow at tick 44 ($port)" ;; esac

# Ticks 52, 54, 56: the game target (Image2 at 1050,2400 twips) on, off, on.
seen=""
for k in 52.6 53.4 54.6 55.4 56.6; do
    e2e_at "$(tick $k)"
    shot "target$k"
    seen="$seen $(mean "target$k" $((LX + 70)) $((LY + 160)) 65 65)"
done
echo "target brightness over ticks 52..56:$seen"
read -r a b c d e <<<"$seen"
above "$(echo "($a - $c)^2 + ($b - $d)^2" | bc -l)" 0.0001 || fail "the game target does not blink"

# The locker room from its own button: its picture has no border and stands at 123, 43 of
# the menu. From tick 28 the message box (Label1, 2400,4110 twips, 239x13 pixels) is
# yellow, and from tick 29 "Are you ready?" is typed into it a letter a tick.
# shellcheck disable=SC2086
click $LOCKER_BUT
t_locker=$(e2e_elapsed)
RX=$((TX + 123))
RY=$((TY + 43))
e2e_at "$(echo "$t_locker + $click_len + 40.5 * 0.25" | bc)"
shot locker
above "$(spread locker $RX $RY 512 120)" 0.03 || fail "no locker-room picture at tick 40"
box=$(pixel locker $((RX + 160 + 230)) $((RY + 274 + 6)))
case "$box" in FFFF00*) ;; *) fail "the locker room's message box is not yellow at tick 40 ($box)" ;; esac
ink=$(convert "$WORK/locker.png" -crop 80x13+$((RX + 160))+$((RY + 274)) +repage -colorspace Gray \
    -threshold 40% -negate -format "%[fx:mean*w*h]" info:)
echo "locker room at tick 40: message box $box, $ink dark pixels of typed text"
above "$ink" 20 || fail "no text typed into the locker room's message box by tick 40"

# The fast start begins with its own set-up screen.
sleep 0.5
# shellcheck disable=SC2086
click $FAST_BUT
sleep 2
shot fast
d=$(compare -metric AE -crop 512x384+$LX+$LY "$WORK/tutorial.png" "$WORK/fast.png" null: 2>&1 || true)
above "${d%% *}" 20000 || fail "the fast start shows no lesson screen ($d)"

# Quit: the lesson and the tutorial menu close, the main menu's music resumes.
# shellcheck disable=SC2086
click $QUIT_BUT
t_quit=$(e2e_elapsed)
sleep 1.5
shot after
d=$(compare -metric AE -crop 300x300+$((PX + 170))+$((PY + 100)) "$WORK/menu.png" "$WORK/after.png" null: 2>&1 || true)
below "${d%% *}" 5000 || fail "the main menu is not back after the quit ($d)"
e2e_alive || fail "the guide ended"
sleep 1

door=$(sound_rms "$(echo "$t_open - 0.2" | bc)" "$(echo "$t_open + 0.5" | bc)")
click=$(sound_rms "$(echo "$t_lesson - 0.15" | bc)" "$(echo "$t_lesson + $click_len + 0.1" | bc)")
speech=$(sound_rms "$(tick 1)" "$(tick 8)")
music=$(sound_rms "$(echo "$t_quit + 0.6" | bc)" "$(echo "$t_quit + 1.8" | bc)")
echo "sound rms: door $door, lesson button's click $click, speech $speech, music after quit $music"
above "$door" 0.003 || fail "no door sound at the opening"
above "$click" 0.003 || fail "no click at the lesson button"
above "$speech" 0.003 || fail "no set-up speech"
above "$music" 0.003 || fail "no music after the quit"
echo "PASS"
