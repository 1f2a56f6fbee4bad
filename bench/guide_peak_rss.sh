#!/usr/bin/env bash
# Peak resident memory of the real guide under Xvfb with SDL's disk audio driver: the main
# menu with its music, a page and its return, the tutorial menu, the set-up lesson for a
# while, the quit back to the main menu. Prints VmHWM (kB) after each stage.
# Usage: bench/guide_peak_rss.sh <build folder>
source "$(dirname "$0")/../tests/e2e/lib.sh"


hwm() { grep -E "VmHWM|VmRSS|RssAnon|RssFile" "/proc/$GUIDE_PID/status" | tr -s " \t" " " | tr "\n" " "; }

e2e_start
wait_for 40 menu_up || fail "the main menu did not come up"
sleep 2
echo "main menu: $(hwm)"
# shellcheck disable=SC2086
click $COSTS_SPOT
sleep 2.5
# shellcheck disable=SC2086
click $PAGE_RETURN
sleep 2
echo "page and return: $(hwm)"
# shellcheck disable=SC2086
click $BAND
sleep 1.5
# shellcheck disable=SC2086
click $SETUP_BUT
sleep 12
echo "tutorial and set-up lesson: $(hwm)"
# shellcheck disable=SC2086
click $QUIT_BUT
sleep 2
e2e_alive || fail "the guide ended"
echo "peak after the quit to the main menu: $(hwm)"
