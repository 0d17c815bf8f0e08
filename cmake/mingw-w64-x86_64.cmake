# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows (x86-64) with Debian's mingw-w64, posix thread
# model: GCC's default win32 model has no std::mutex, which GoogleTest needs.
# Tests run under Wine. Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZODAVAVI_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZODAVAVI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZODAVAVI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZODAVAVI_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZODAVAVI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Statically linked: the programs need no DLL of the compiler's beside them and
# import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The 64-bit programs run under 64-bit Wine (wine64); the caller sets
# WINEPREFIX to a prefix of its own.
find_program(ZODAVAVI_WINE wine)
if(ZODAVAVI_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZODAVAVI_WINE})
endif()
