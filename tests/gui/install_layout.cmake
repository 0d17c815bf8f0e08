# SPDX-License-Identifier: MIT
# Installs the build into a fresh staging prefix and checks the layout the
# desktop and the program rely on: the program and its lookup file side by side
# in a folder of their own, bin/zodavavi a relative symlink to the program.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path
        lib/zodavavi/zodavavi
        lib/zodavavi/zodavavi.ini
        share/applications/org.zodavavi.vinzodavavi.desktop
        share/icons/hicolor/scalable/apps/org.zodavavi.vinzodavavi.svg
        share/icons/hicolor/16x16/apps/org.zodavavi.vinzodavavi.png
        share/icons/hicolor/256x256/apps/org.zodavavi.vinzodavavi.png
        share/metainfo/org.zodavavi.vinzodavavi.metainfo.xml
        share/man/man1/zodavavi.1.gz)
    if(NOT EXISTS ${STAGE}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

if(NOT IS_SYMLINK ${STAGE}/bin/zodavavi)
    message(FATAL_ERROR "bin/zodavavi is not a symlink")
endif()
file(READ_SYMLINK ${STAGE}/bin/zodavavi target)
if(NOT target STREQUAL "../lib/zodavavi/zodavavi")
    message(FATAL_ERROR "bin/zodavavi points to ${target}")
endif()
file(REAL_PATH ${STAGE}/bin/zodavavi resolved)
file(REAL_PATH ${STAGE}/lib/zodavavi/zodavavi program)
if(NOT resolved STREQUAL program)
    message(FATAL_ERROR "bin/zodavavi resolves to ${resolved}")
endif()
file(REMOVE_RECURSE ${STAGE})
