#!/usr/bin/env bash
# The start-up end to end: the video plays inside the centred start-up window with black
# all round, the splash's robot comes with the greeting, then the main menu's picture
# stands centred on the black backdrop; the captured sound holds the video's track and
# the greeting.
source "$(dirname "$0")/lib.sh"

video_len=$(media_seconds "$(res_file video/finalw.AVI)")
greet_len=$(media_seconds "$(res_file speech/swg.wav)")
e2e_start

# The start-up window: 5000x4000 twips centred, 333x267 pixels.
WIN_X=345
WIN_Y=251
video_playing() {
    shot video
    above "$(spread video $((WIN_X + 100)) $((WIN_Y + 80)) 130 100)" 0.03
}
wait_for 15 video_playing || fail "no video frames inside the start-up window"
t_video=$(e2e_elapsed)
shot video
below "$(mean video 0 0 200 200)" 0.01 || fail "the display is not black round the start-up window"
below "$(mean video $((MENU_X + 5)) $((MENU_Y + 5)) 120 120)" 0.01 || fail "the panel is not black"

# Splash: the robot in the middle, and no medallion yet where the costs medallion will be.
robot_alone() {
    shot splash
    above "$(spread splash $((MENU_X + 280)) $((MENU_Y + 180)) 80 120)" 0.03 &&
        below "$(mean splash $((MENU_X + 1 + 430)) $((MENU_Y + 1 + 15)) 100 80)" 0.02
}
wait_for $((${video_len%.*} + 10)) robot_alone || fail "no splash with the robot after the video"

wait_for $((${greet_len%.*} + 15)) menu_up || fail "the main menu's picture did not come up"
shot menu
below "$(mean menu 0 0 150 150)" 0.01 || fail "the backdrop round the main menu is not black"
e2e_alive || fail "the guide ended"

# The sound: the video's track while it played, then the greeting.
sleep 1
v_rms=$(sound_rms 0.5 "$(echo "$video_len - 0.5" | bc)")
g_rms=$(sound_rms "$(echo "$video_len + 0.6" | bc)" "$(echo "$video_len + $greet_len" | bc)")
echo "video at ${t_video}s; sound rms: video $v_rms, greeting $g_rms"
above "$v_rms" 0.005 || fail "the video's sound track is not in the captured sound"
above "$g_rms" 0.005 || fail "the greeting is not in the captured sound"
echo "PASS"
