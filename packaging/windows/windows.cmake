# SPDX-License-Identifier: MIT
# What a Windows user downloads: a zip (zodavavi.exe, zodavavi-decode.exe,
# zodavavi.ini, README.txt) and the NSIS installer. Included from src/win32, where the program target lives.
# Targets zodavavi_zip and zodavavi_setup, part of the build; both land at the top
# of the build tree.
set(ZODAVAVI_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
set(ZODAVAVI_PACKAGE_NAME zodavavi-${PROJECT_VERSION}-win32)

# The read-me with Windows line ends, so every Notepad shows its lines (it is UTF-8
# with a byte-order mark, which Notepad recognises).
file(READ ${ZODAVAVI_WINDOWS_PACKAGING}/README.txt readme)
string(REPLACE "\n" "\r\n" readme "${readme}")
set(ZODAVAVI_WINDOWS_README ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
file(WRITE ${ZODAVAVI_WINDOWS_README} "${readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZODAVAVI_WINDOWS_PACKAGING}/README.txt)

set(zip_stage ${CMAKE_CURRENT_BINARY_DIR}/zip/${ZODAVAVI_PACKAGE_NAME})
set(zip_file ${CMAKE_BINARY_DIR}/${ZODAVAVI_PACKAGE_NAME}.zip)
add_custom_command(
    OUTPUT ${zip_file}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_stage}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zodavavi> $<TARGET_FILE:zodavavi-decode> ${ZODAVAVI_LOOKUP_FILE}
            ${ZODAVAVI_WINDOWS_README} ${zip_stage}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip_file}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_CURRENT_BINARY_DIR}/zip
            ${CMAKE_COMMAND} -E tar cf ${zip_file} --format=zip ${ZODAVAVI_PACKAGE_NAME}
    DEPENDS zodavavi zodavavi-decode zodavavi_lookup_file ${ZODAVAVI_LOOKUP_FILE} ${ZODAVAVI_WINDOWS_README}
    COMMENT "Packing ${ZODAVAVI_PACKAGE_NAME}.zip"
    VERBATIM)
add_custom_target(zodavavi_zip ALL DEPENDS ${zip_file})

find_program(ZODAVAVI_MAKENSIS makensis)
if(ZODAVAVI_MAKENSIS)
    set(setup_file ${CMAKE_BINARY_DIR}/zodavavi-${PROJECT_VERSION}-setup.exe)
    add_custom_command(
        OUTPUT ${setup_file}
        COMMAND ${ZODAVAVI_MAKENSIS} -V2 -INPUTCHARSET UTF8
                -DVERSION=${PROJECT_VERSION} -DEXE=$<TARGET_FILE:zodavavi>
                -DCLI=$<TARGET_FILE:zodavavi-decode> -DINI=${ZODAVAVI_LOOKUP_FILE}
                -DREADME=${ZODAVAVI_WINDOWS_README} -DICON=${PROJECT_SOURCE_DIR}/src/win32/zodavavi.ico
                -DOUTFILE=${setup_file} ${ZODAVAVI_WINDOWS_PACKAGING}/zodavavi.nsi
        DEPENDS zodavavi zodavavi-decode zodavavi_lookup_file ${ZODAVAVI_LOOKUP_FILE} ${ZODAVAVI_WINDOWS_README}
                ${ZODAVAVI_WINDOWS_PACKAGING}/zodavavi.nsi
        COMMENT "Making zodavavi-${PROJECT_VERSION}-setup.exe"
        VERBATIM)
    add_custom_target(zodavavi_setup ALL DEPENDS ${setup_file})
endif()
