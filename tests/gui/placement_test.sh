#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program at twice the device pixel ratio on a small X screen (Xvfb,
# 1280x1024, no window manager): its 996x834 window would end at 1326,1036 from
# the form's place (330,202); it opens moved in just far enough, at 284,190.
# Usage: placement_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
source "$2/scripts/xvfb.sh"
start_xvfb 1280x1024
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -f "$display_fd"
}
trap cleanup EXIT
unset QT_SCREEN_SCALE_FACTORS
# Its output goes nowhere, so that nothing it leaves behind holds the test's pipes open.
QT_SCALE_FACTOR=2 "$program" >/dev/null 2>&1 &
app_pid=$!
# A loaded machine (a sanitized build among parallel tests) may take many seconds to show it.
window=
deadline=$((SECONDS + 45))
while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --onlyvisible --name "^Zubo's VIN Zodavavi\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
geometry=$(xdotool getwindowgeometry --shell "$window")
echo "$geometry"
eval "$geometry"
[ "$X,$Y,$WIDTH,$HEIGHT" = "284,190,996,834" ] || { echo "expected X=284 Y=190 WIDTH=996 HEIGHT=834" >&2; exit 1; }
