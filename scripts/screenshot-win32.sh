#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshots of the Windows window: the real zodavavi.exe
# with a 2023 Tahoe (1GNSKPKD4PR477782) entered, under Wine's X11 driver in a
# virtual desktop on Xvfb, with the default lookup file beside it, Liberation Sans
# for Arial and IPAPGothic for "ＭＳ Ｐゴシック", at 96 dpi
# (docs/screenshot-windows.png) and at 144 dpi (docs/screenshot-windows-144dpi.png).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WIN32_BUILD_DIR:-build-win32}
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zodavavi win32_screenshot_helper >/dev/null

source scripts/xvfb.sh
source scripts/wine.sh
start_xvfb 1600x1200
shots=$(mktemp -d)
cleanup() {
    stop_wine
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$display_fd" "$shots"
}
trap cleanup EXIT

shoot() { # dpi output
    WINE_DPI=$1 WINE_DESKTOP=1280x1024 start_wine "$build" x11
    wine "$build/zodavavi.exe" >/dev/null 2>&1 &
    local x y width height desktop previous=
    read -r x y width height < <(wine "$build/tests/win32/win32_screenshot_helper.exe" 1GNSKPKD4PR477782)
    desktop=$(xdotool search --onlyvisible --name 'Wine desktop' | head -n 1)
    [ -n "$desktop" ] || { echo "no Wine desktop window" >&2; exit 1; }
    # The virtual desktop draws in its own time: take pictures until two in a row agree.
    rm -f "$shots"/*.png
    for i in $(seq 100); do
        import -window "$desktop" -crop "${width}x${height}+${x}+${y}" +repage "$shots/$i.png"
        if [ -n "$previous" ] && compare -metric AE "$previous" "$shots/$i.png" /dev/null 2>/dev/null; then
            cp "$shots/$i.png" "$2"
            echo "$2: $(identify -format '%wx%h' "$2")"
            stop_wine
            return 0
        fi
        previous=$shots/$i.png
    done
    echo "the window's picture did not settle" >&2
    exit 1
}

shoot 96 docs/screenshot-windows.png
shoot 144 docs/screenshot-windows-144dpi.png
