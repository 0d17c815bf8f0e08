#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, testing and running need, and
# only those that are missing. Uses sudo when not run as root. With package names
# as arguments it installs those instead (the lighter commands name theirs).
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config dpkg-dev file
    # core tests, benchmarks, fuzzing
    googletest libgtest-dev libgmock-dev libbenchmark-dev libinih-dev clang libclang-rt-14-dev libfuzzer-14-dev
    # the window
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev
    # fonts the window asks for: the Japanese gothic and free twins of Arial
    fonts-ipafont-gothic fonts-liberation2 fonts-dejavu-core fontconfig
    # running and looking at the window without a screen, install checks
    xvfb xauth xdotool xclip x11-utils imagemagick desktop-file-utils appstream
    # the window under a window manager, read by a screen reader's bus (AT-SPI)
    openbox dbus-bin at-spi2-core
    # the package: its checks
    lintian
)
if [ $# -gt 0 ]; then
    packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
