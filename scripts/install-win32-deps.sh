#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and testing the Windows program needs, and only what is
# missing: the mingw-w64 cross compilers (posix thread model), 32- and 64-bit
# Wine with its fonts, NSIS, and the locale sources for the Japanese code page.
# Wine for 32-bit programs needs Debian's i386 architecture; adding it upgrades
# some amd64 libraries (libc6 among them) to versions matching the i386 ones, so
# this runs before anything is built. Uses sudo when not run as root.
set -euo pipefail

packages=(
    g++-mingw-w64-i686-posix binutils-mingw-w64-i686 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64 wine32:i386 fonts-wine
    nsis locales
)

# 32-bit Wine comes from the i386 architecture, which apt must know before
# install-deps.sh updates its lists.
if ! dpkg --print-foreign-architectures | grep -qx i386 &&
    ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q '^install ok installed$'; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" dpkg --add-architecture i386
fi
exec "$(dirname "$0")/install-deps.sh" "${packages[@]}"
