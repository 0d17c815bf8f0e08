#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package: installs only what building it needs (with sudo when
# not root), then a Release build of the program alone, with Debian's hardening
# flags (dpkg-buildflags) and without tests or benchmarks, in ${PACKAGE_BUILD_DIR:-build-deb},
# and cpack makes ${PACKAGE_BUILD_DIR:-build-deb}/zodavavi_<version>_<arch>.deb.
# The package's time stamps are the release date's (or SOURCE_DATE_EPOCH's), so
# two builds of the same source give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/deps.sh
scripts/install-deps.sh "${build_packages[@]}" "${package_packages[@]}"

build=${PACKAGE_BUILD_DIR:-build-deb}
# The folder is made anew each time; never the source tree or the root.
case "$(realpath -m "$build")" in
    "$PWD" | "$(dirname "$PWD")" | /) echo "package.sh: not a build folder: $build" >&2; exit 1 ;;
esac
# All hardening, bindnow included. The build folder's path is mapped to a fixed
# name as dpkg-buildflags maps the source's, so no path of this machine ends up
# in the program.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags+=" -ffile-prefix-map=$(realpath -m "$build")=build"
ldflags=$(dpkg-buildflags --get LDFLAGS)

rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZODAVAVI_BUILD_TESTS=OFF -DZODAVAVI_BUILD_BENCHMARKS=OFF -DZODAVAVI_DEB_LAYOUT=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls "$build"/zodavavi_*.deb
