# SPDX-License-Identifier: MIT
# What both Windows toolchain files share; each sets CMAKE_SYSTEM_PROCESSOR and
# ZODAVAVI_MINGW_TRIPLET first. Debian's mingw-w64 compilers of the posix thread
# model: GCC's default win32 model has no std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)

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

# Tests run under Wine; the caller sets WINEPREFIX to a prefix of its own.
find_program(ZODAVAVI_WINE wine)
if(ZODAVAVI_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZODAVAVI_WINE})
endif()
