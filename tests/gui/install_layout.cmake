# SPDX-License-Identifier: MIT
# Installs the build into a fresh staging prefix and checks the layout the
# desktop and the programs rely on: the programs and their lookup file side by
# side in a folder of their own, bin/zodavavi and bin/zodavavi-decode relative
# symlinks to them.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path
        lib/zodavavi/zodavavi
        lib/zodavavi/zodavavi-decode
        lib/zodavavi/zodavavi.ini
        share/applications/org.zodavavi.vinzodavavi.desktop
        share/icons/hicolor/scalable/apps/org.zodavavi.vinzodavavi.svg
        share/icons/hicolor/16x16/apps/org.zodavavi.vinzodavavi.png
        share/icons/hicolor/256x256/apps/org.zodavavi.vinzodavavi.png
        share/metainfo/org.zodavavi.vinzodavavi.metainfo.xml
        share/man/man1/zodavavi.1.gz
        share/man/man1/zodavavi-decode.1.gz)
    if(NOT EXISTS ${STAGE}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# The window and the command-line program, each with a relative symlink in bin/.
foreach(name zodavavi zodavavi-decode)
    if(NOT IS_SYMLINK ${STAGE}/bin/${name})
        message(FATAL_ERROR "bin/${name} is not a symlink")
    endif()
    file(READ_SYMLINK ${STAGE}/bin/${name} target)
    if(NOT target STREQUAL "../lib/zodavavi/${name}")
        message(FATAL_ERROR "bin/${name} points to ${target}")
    endif()
    file(REAL_PATH ${STAGE}/bin/${name} resolved)
    file(REAL_PATH ${STAGE}/lib/zodavavi/${name} program)
    if(NOT resolved STREQUAL program)
        message(FATAL_ERROR "bin/${name} resolves to ${resolved}")
    endif()
endforeach()

# Installed, the command-line program finds the window's lookup file through its symlink.
execute_process(COMMAND ${STAGE}/bin/zodavavi-decode 1G1JS52MXW8904713
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT output MATCHES "^VIN")
    message(FATAL_ERROR "bin/zodavavi-decode: ${result}\n${output}${error}")
endif()
file(REMOVE_RECURSE ${STAGE})
