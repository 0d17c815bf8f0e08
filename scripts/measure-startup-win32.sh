#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of zodavavi.exe under Wine (null graphics driver) beside an empty Win32
# window of the same size: from CreateProcess until the window is visible, RUNS
# starts each (default 20). Builds into ${WIN32_BUILD_DIR:-build-win32} first.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${WIN32_BUILD_DIR:-build-win32}
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zodavavi win32_empty_window win32_startup_probe >/dev/null

source scripts/wine.sh
trap stop_wine EXIT
start_wine "$build" null
probe=$build/tests/win32/win32_startup_probe.exe
echo "empty Win32 window: $(wine "$probe" "$(winepath -w "$build/tests/win32/win32_empty_window.exe")" ZodavaviEmptyWindow "$runs")"
echo "zodavavi.exe:       $(wine "$probe" "$(winepath -w "$build/zodavavi.exe")" ZodavaviMainForm "$runs")"
echo "zodavavi.exe size:  $(stat -c %s "$build/zodavavi.exe") bytes"
