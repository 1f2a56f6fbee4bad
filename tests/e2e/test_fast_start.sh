#!/usr/bin/env bash
# The whole fast start end to end: ten lesson screens, from the set-up to the locker room,
# come in turn over the tutorial menu's display area in about 160 seconds, and after the
# last one closes itself the display area shows the service's logo again. Each screen is
# caught near the middle of its time, reckoned from its ticks and the clicks that block;
# choose2 differs least from the board before it: only its highlighted first row.
source "$(dirname "$0")/lib.sh"

TX=$MENU_X
TY=$MENU_Y
# The display area: 512x384 pixels at 123, 44 of the menu's picture.
AX=$((TX + 123))
AY=$((TY + 44))

e2e_start
wait_for 40 menu_up || fail "the main menu did not come up"
sleep 1
# shellcheck disable=SC2086
click $BAND
sleep 1.5
shot logo

# Pixels of the display area that differ between two screenshots.
area_diff() {
    local d
    d=$(compare -metric AE -fuzz 5% -crop 512x384+$AX+$AY "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true)
    echo "${d%% *}"
}

# When each screen comes, in seconds after the button's press: ticks of 250 ms and the
# clicks that hold the timeline (the one that starts the lesson, setup4's and yourdet2's
# last, the wait plays of the others); the last number is the end of lockerRm3.
screens=(setup3 setup4 whoare3 whoare4 yourdet2 welcome2 News3frm noticeboard2frm choose2 lockerRm3)
starts=(0.07 14.57 22.64 30.64 35.64 66.21 81.03 88.84 99.84 116.41 160.16)

# shellcheck disable=SC2086
click $FAST_BUT
t_fast=$(e2e_elapsed)
previous=logo
for i in "${!screens[@]}"; do
    name=${screens[$i]}
    e2e_at "$(echo "$t_fast + (${starts[$i]} + ${starts[$((i + 1))]}) / 2" | bc)"
    shot "$name"
    from_logo=$(area_diff logo "$name")
    from_previous=$(area_diff "$previous" "$name")
    echo "$name at $(e2e_elapsed)s: $from_logo pixels from the logo, $from_previous from $previous"
    above "$from_logo" 40000 || fail "$name is not over the display area"
    above "$from_previous" 1000 || fail "$name did not follow $previous"
    previous=$name
done
e2e_alive || fail "the guide ended"

logo_back() {
    shot after
    below "$(area_diff logo after)" 2000
}
e2e_at "$(echo "$t_fast + ${starts[10]}" | bc)"
wait_for 20 logo_back || fail "the display area does not show the logo after the fast start ($(area_diff logo after))"
echo "logo back at $(echo "$(e2e_elapsed) - $t_fast" | bc)s after the press"
e2e_alive || fail "the guide ended"
echo "PASS"
