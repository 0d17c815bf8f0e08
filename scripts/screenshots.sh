#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshots: the real window under Xvfb (xcb platform) with
# a 2023 Tahoe (1GNSKPKD4PR477782) typed and entered, at 96 dpi
# (docs/screenshot.png) and at twice the device pixel ratio
# (docs/screenshot-2x.png), with the default lookup file beside the program.
# Builds the program in ${BUILD_DIR:-build} first; PROGRAM= names another binary
# (an installed one, say). scripts/screenshot-win32.sh makes the Windows ones.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
if [ -z "${PROGRAM:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target zodavavi >/dev/null
fi
program=${PROGRAM:-$build/zodavavi}

source scripts/xvfb.sh
start_xvfb 1600x1200
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -f "$display_fd"
}
trap cleanup EXIT
unset QT_SCREEN_SCALE_FACTORS

shoot() { # scale output
    QT_SCALE_FACTOR=$1 "$program" 2>/dev/null &
    app_pid=$!
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^Zubo's VIN Zodavavi\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
    # Without a window manager the keyboard follows the pointer: rest it on the
    # window, then type the VIN into the input field and press Return.
    xdotool mousemove --window "$window" 5 5
    xdotool type --delay 20 "$vin"
    xdotool key Return
    sleep 1
    import -window "$window" "$2"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    echo "$2: $(identify -format '%wx%h' "$2")"
}

vin=1GNSKPKD4PR477782
shoot 1 docs/screenshot.png
shoot 2 docs/screenshot-2x.png
