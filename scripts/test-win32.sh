#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program and its tests, 32-bit into
# ${WIN32_BUILD_DIR:-build-win32} (the program users download) and 64-bit into
# ${WIN64_BUILD_DIR:-build-win64}, and runs them under Wine without a display:
# the core's tests, the black-box tests of the real zodavavi.exe from a second
# Windows process under a Japanese code page, zodavavi-decode.exe against the
# Linux zodavavi-decode, and (32-bit) the installer; then what the window shows
# on a screen, under Wine's X11 driver on Xvfb.
# scripts/install-win32-deps.sh installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WIN32_BUILD_DIR:-build-win32}
build64=${WIN64_BUILD_DIR:-build-win64}

# The Linux zodavavi-decode, which zodavavi-decode.exe must match byte for byte:
# the main build's (scripts/test.sh has just made it), or else a build of that
# program alone.
linux_build=${LINUX_BUILD_DIR:-build}
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
    linux_build=$build/linux-decode
    cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZODAVAVI_WERROR=ON \
        -DZODAVAVI_BUILD_GUI=OFF -DZODAVAVI_BUILD_TESTS=OFF -DZODAVAVI_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$linux_build" --target zodavavi-decode zodavavi-lookup-cp932
linux_decode=$(realpath "$linux_build")/zodavavi-decode
# The cross builds convert the lookup file with the converter built for this machine.
host_converter=$(realpath "$linux_build")/data/zodavavi-lookup-cp932

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release \
    -DZODAVAVI_WERROR=ON -DZODAVAVI_LINUX_DECODE="$linux_decode" -DZODAVAVI_HOST_LOOKUP_CONVERTER="$host_converter"
cmake --build "$build"
cmake -S . -B "$build64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DZODAVAVI_WERROR=ON -DZODAVAVI_LINUX_DECODE="$linux_decode" -DZODAVAVI_HOST_LOOKUP_CONVERTER="$host_converter"
cmake --build "$build64"

# One Wine prefix (in the 32-bit build tree) runs both: first without a display,
# then what the window shows (label on_screen) under Wine's X11 driver on an Xvfb
# of its own, where text is measured as on Windows.
source scripts/wine.sh
source scripts/xvfb.sh
xvfb_pid=
cleanup() {
    stop_wine
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        rm -f "$display_fd"
    fi
}
trap cleanup EXIT
start_wine "$build" null
ctest --test-dir "$build" --output-on-failure -LE on_screen
ctest --test-dir "$build64" --output-on-failure -LE on_screen
start_xvfb 1600x1200
WINE_DESKTOP=1280x1024 start_wine "$build" x11
ctest --test-dir "$build" --output-on-failure -L on_screen
ctest --test-dir "$build64" --output-on-failure -L on_screen
