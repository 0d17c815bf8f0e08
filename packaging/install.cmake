# SPDX-License-Identifier: MIT
# Install layout: the program and its lookup file together in a folder of their
# own, since the program finds the lookup file beside its real path; a symlink in
# bin/ for the command line; desktop entry, icon and AppStream metadata where
# freedesktop.org says. Included from src/gui, where the program target lives.
set(ZODAVAVI_PROGRAM_DIR lib/zodavavi)
set(ZODAVAVI_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS zodavavi RUNTIME DESTINATION ${ZODAVAVI_PROGRAM_DIR})
if(TARGET zodavavi_lookup_file)
    install(FILES ${ZODAVAVI_LOOKUP_FILE} DESTINATION ${ZODAVAVI_PROGRAM_DIR})
else()
    message(WARNING "No default lookup file is built; the installed program will report it missing")
endif()

# A relative symlink, made in the build tree and installed as it is.
set(bin_link ${CMAKE_CURRENT_BINARY_DIR}/bin-link/zodavavi)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin-link)
file(CREATE_LINK ../${ZODAVAVI_PROGRAM_DIR}/zodavavi ${bin_link} SYMBOLIC)
install(FILES ${bin_link} DESTINATION bin)

# The desktop entry, icon and metadata share the application's id. The
# metadata's screenshots are the files in docs/, as published on the web.
set(ZODAVAVI_APP_ID org.zodavavi.vinzodavavi)
set(ZODAVAVI_SCREENSHOT_BASE_URL "https://zodavavi.invalid/docs/" CACHE STRING
    "The web address of the docs/ folder (ending in /), where the AppStream screenshots are")
configure_file(${ZODAVAVI_PACKAGING_DIR}/${ZODAVAVI_APP_ID}.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/${ZODAVAVI_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZODAVAVI_PACKAGING_DIR}/${ZODAVAVI_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${ZODAVAVI_PACKAGING_DIR}/${ZODAVAVI_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${ZODAVAVI_ICON_SIZES})
    install(FILES ${ZODAVAVI_PACKAGING_DIR}/icons/${ZODAVAVI_APP_ID}-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${ZODAVAVI_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZODAVAVI_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# cpack -G DEB in the build tree makes the Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zodavavi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VIN Zodavavi")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "GM Vehicle Identification Number decoder")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool that checks the 17-character VIN of GM vehicles and shows what each\n\
position means: country, manufacturer, make, car line, body, restraint system, engine,\n\
model year, assembly plant and serial number, from a plain-text lookup file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VIN Zodavavi maintainers <maintainers@zodavavi.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links come from dpkg-shlibdeps; the fonts its window
# asks for are named here. (Its window icon is PNG, so no SVG plugin is needed.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
