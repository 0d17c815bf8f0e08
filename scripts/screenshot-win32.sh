#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshot of the Windows window (docs/screenshot-windows.png):
# the real zodavavi.exe after Test, under Wine in a virtual desktop on Xvfb, with
# the default lookup file beside it and IPAPGothic for "ＭＳ Ｐゴシック".
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WIN32_BUILD_DIR:-build-win32}
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zodavavi win32_screenshot_helper >/dev/null

source scripts/xvfb.sh
source scripts/wine.sh
start_xvfb 1024x768
shots=$(mktemp -d)
cleanup() {
    stop_wine
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$display_fd" "$shots"
}
trap cleanup EXIT
start_wine "$build" x11

wine "$build/zodavavi.exe" >/dev/null 2>&1 &
read -r x y width height < <(wine "$build/tests/win32/win32_screenshot_helper.exe")
desktop=$(xdotool search --onlyvisible --name 'Wine desktop' | head -n 1)
[ -n "$desktop" ] || { echo "no Wine desktop window" >&2; exit 1; }

# The virtual desktop draws in its own time: take pictures until two in a row agree.
previous=
for i in $(seq 100); do
    import -window "$desktop" -crop "${width}x${height}+${x}+${y}" +repage "$shots/$i.png"
    if [ -n "$previous" ] && compare -metric AE "$previous" "$shots/$i.png" /dev/null 2>/dev/null; then
        cp "$shots/$i.png" docs/screenshot-windows.png
        echo "docs/screenshot-windows.png: $(identify -format '%wx%h' docs/screenshot-windows.png)"
        exit 0
    fi
    previous=$shots/$i.png
done
echo "the window's picture did not settle" >&2
exit 1
