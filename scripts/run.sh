#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the window need and is missing, builds the
# program and starts it with the default lookup file beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/deps.sh
scripts/install-deps.sh "${build_packages[@]}" "${window_packages[@]}"

build=${BUILD_DIR:-build}
# A new build folder builds the program alone, without the tests' and the
# benchmarks' libraries; one the test command made keeps what it has.
options=()
if [ ! -f "$build/CMakeCache.txt" ]; then
    options=(-DZODAVAVI_BUILD_TESTS=OFF -DZODAVAVI_BUILD_BENCHMARKS=OFF)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$build" --target zodavavi
exec "$build/zodavavi"
