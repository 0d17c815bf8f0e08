#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on an X screen (Xvfb, 1280x1024) under a window manager
# (openbox), in a D-Bus session of its own with the accessibility bus:
#   - at twice the device pixel ratio its whole frame, title bar and borders
#     included, lies inside the screen; at 1x the frame opens at the form's
#     place, 165,101, where it fits;
#   - DESKTOP_TESTS: what a user and a screen reader meet, typed through the X
#     server and read over AT-SPI.
# Usage: desktop_test.sh PROGRAM SOURCE_DIR DESKTOP_TESTS
set -euo pipefail
if [ -z "${ZODAVAVI_DESKTOP_SESSION:-}" ]; then
    export ZODAVAVI_DESKTOP_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
source "$2/scripts/xvfb.sh"
desktop_tests=$3

start_xvfb 1280x1024
app_pid=
wm_pid=
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -f "$display_fd"
}
trap cleanup EXIT
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Its output goes nowhere, so that nothing it leaves behind holds the test's pipes open.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

# The whole frame of a window on the screen: "left top right bottom", from the
# client's place (xwininfo's; xdotool's counts a framed client's offset in its
# frame twice) and the frame extents the window manager sets on it.
frame_of() {
    local X Y WIDTH HEIGHT info extents left right top bottom
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    echo "$((X - left)) $((Y - top)) $((X + WIDTH + right)) $((Y + HEIGHT + bottom))"
}

# Starts the program at a scale and waits until its frame is where `wanted`
# (a test of "left top right bottom") says; prints the frame.
placed() { # scale description wanted
    QT_SCALE_FACTOR=$1 "$program" >/dev/null 2>&1 &
    app_pid=$!
    local window= frame= deadline=$((SECONDS + 45))
    while [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible --name "^Zubo's VIN Zodavavi\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
    deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        frame=$(frame_of "$window") && read -r left top right bottom <<<"$frame" && eval "$3" && break
        sleep 0.2
    done
    echo "at $1x the frame is $frame (left top right bottom)"
    read -r left top right bottom <<<"$frame"
    eval "$3" || { echo "at $1x: expected $2" >&2; exit 1; }
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}
placed 2 "the whole frame inside 1280x1024" '[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1280 ] && [ "$bottom" -le 1024 ]'
placed 1 "the frame at 165,101" '[ "$left" -eq 165 ] && [ "$top" -eq 101 ]'

ZODAVAVI_PROGRAM=$program "$desktop_tests"
