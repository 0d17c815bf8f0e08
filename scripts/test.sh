#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# The Windows build's packages first: adding them upgrades some amd64 libraries.
scripts/install-win32-deps.sh
scripts/install-deps.sh

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZODAVAVI_WERROR=ON \
    -DZODAVAVI_BUILD_TESTS=ON -DZODAVAVI_BUILD_BENCHMARKS=ON
cmake --build "$build"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure

# Everything builds as Release too (-O3 finds warnings other levels do not).
release_build=${RELEASE_BUILD_DIR:-build-release}
cmake -S . -B "$release_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZODAVAVI_WERROR=ON >/dev/null
cmake --build "$release_build"

# The Debian package: lintian, two builds the same bytes, its lookup file kept
# across a reinstall and an upgrade in a throw-away root.
scripts/test-package.sh

# The Windows program, cross-built, and its tests under Wine.
scripts/test-win32.sh

# The same tests again with AddressSanitizer and UBSan, then each fuzz target for a minute.
scripts/test-sanitized.sh
scripts/fuzz.sh 60
