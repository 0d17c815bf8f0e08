#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program and its tests into ${WIN32_BUILD_DIR:-build-win32}
# and runs them under Wine without a display: the core's tests, then the
# black-box tests of the real zodavavi.exe from a second Windows process, under
# a Japanese code page. scripts/install-win32-deps.sh installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${WIN32_BUILD_DIR:-build-win32}
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release \
    -DZODAVAVI_WERROR=ON
cmake --build "$build"

source scripts/wine.sh
trap stop_wine EXIT
start_wine "$build" null
ctest --test-dir "$build" --output-on-failure
