# SPDX-License-Identifier: MIT
# Cross-building for 32-bit Windows (i686) with Debian's mingw-w64; the programs
# run on 32- and 64-bit Windows, and their tests under 32-bit Wine (wine32:i386).
# Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZODAVAVI_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
