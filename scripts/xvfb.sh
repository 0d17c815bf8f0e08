# SPDX-License-Identifier: MIT
# Sourced by the scripts that look at the real window: starts Xvfb on a display
# of its own (Xvfb tells which one it picked) and points DISPLAY and the xcb
# platform at it. Usage: start_xvfb WIDTHxHEIGHT; sets xvfb_pid and display_fd,
# which the caller's cleanup removes.
start_xvfb() {
    display_fd=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$display_fd" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_fd" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n 1 "$display_fd")
    export QT_QPA_PLATFORM=xcb
}
