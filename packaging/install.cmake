# SPDX-License-Identifier: MIT
# Install layout: the program and its lookup file together in a folder of their
# own, since the program finds the lookup file beside its real path; a symlink in
# bin/ for the command line; desktop entry, icon and AppStream metadata where
# freedesktop.org says; the manual page. Included from src/gui, where the
# program target lives.
#
# With ZODAVAVI_DEB_LAYOUT (scripts/package.sh turns it on) the layout is the
# Debian package's, for the prefix /usr: the lookup file is the conffile
# /etc/zodavavi/zodavavi.ini, so dpkg keeps a user's edits across reinstalls and
# upgrades, and beside the program lies a symlink to it; the copyright file and
# the changelog go to share/doc/zodavavi. Only this layout makes a package.
option(ZODAVAVI_DEB_LAYOUT
    "Install as the Debian package does (prefix /usr, lookup file in /etc) and set up cpack -G DEB" OFF)

set(ZODAVAVI_PROGRAM_DIR lib/zodavavi)
set(ZODAVAVI_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZODAVAVI_CONFFILE_DIR /etc/zodavavi)
include(${ZODAVAVI_PACKAGING_DIR}/release.cmake)

install(TARGETS zodavavi RUNTIME DESTINATION ${ZODAVAVI_PROGRAM_DIR})
if(NOT TARGET zodavavi_lookup_file)
    message(WARNING "No default lookup file is built; the installed program will report it missing")
elseif(ZODAVAVI_DEB_LAYOUT)
    install(FILES ${ZODAVAVI_LOOKUP_FILE} DESTINATION ${ZODAVAVI_CONFFILE_DIR})
    # An absolute link, as Debian wants one between top-level folders. The
    # program resolves its own path to lib/zodavavi/zodavavi and opens the .ini
    # beside it, which the kernel follows to /etc.
    install(CODE "file(CREATE_LINK ${ZODAVAVI_CONFFILE_DIR}/zodavavi.ini
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZODAVAVI_PROGRAM_DIR}/zodavavi.ini\" SYMBOLIC)")
else()
    install(FILES ${ZODAVAVI_LOOKUP_FILE} DESTINATION ${ZODAVAVI_PROGRAM_DIR})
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

# Manual pages, compressed as Debian ships them (gzip -n: no name, no time, so
# the bytes depend on the text alone). zodavavi-decode's page is installed once
# that program is part of the build; the check runs when the whole project has
# been read, since its target is defined in another folder, so these functions
# use only the project's and cache variables.
find_program(ZODAVAVI_GZIP gzip REQUIRED)
set(ZODAVAVI_DOC_BINARY_DIR ${PROJECT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${ZODAVAVI_DOC_BINARY_DIR})
function(zodavavi_gzip input output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${ZODAVAVI_GZIP} -9 -n -c ${input} > ${output}.tmp
        COMMAND ${CMAKE_COMMAND} -E rename ${output}.tmp ${output}
        DEPENDS ${input}
        VERBATIM)
endfunction()
function(zodavavi_install_man_page page)
    set(source ${PROJECT_SOURCE_DIR}/packaging/${page}.1)
    set(output ${PROJECT_BINARY_DIR}/doc/${page}.1)
    if(NOT EXISTS ${source})
        return()
    endif()
    # The page names this version and its date.
    configure_file(${source} ${output} @ONLY)
    zodavavi_gzip(${output} ${output}.gz)
    add_custom_target(zodavavi_man_${page} ALL DEPENDS ${output}.gz)
    install(FILES ${output}.gz DESTINATION share/man/man1)
endfunction()
zodavavi_install_man_page(zodavavi)
# Run when the whole project has been read, after every program's install rules.
function(zodavavi_finish_install program_dir)
    if(TARGET zodavavi-decode)
        zodavavi_install_man_page(zodavavi-decode)
    endif()
    # The package's programs stripped as Debian's own tools strip them: without
    # the compiler's .comment notes either.
    if(ZODAVAVI_DEB_LAYOUT)
        install(CODE "if(CMAKE_INSTALL_DO_STRIP)
            foreach(program zodavavi zodavavi-decode)
                set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}/\${program}\")
                if(EXISTS \"\${file}\")
                    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                        --remove-section=.note \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
                endif()
            endforeach()
        endif()")
    endif()
endfunction()
# The arguments are read now, not when the call is made.
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
    CALL zodavavi_finish_install [[${ZODAVAVI_PROGRAM_DIR}]])")

if(NOT ZODAVAVI_DEB_LAYOUT)
    return()
endif()

# The Debian changelog of this native package: one entry, for this version.
set(ZODAVAVI_DEB_MAINTAINER "VIN Zodavavi maintainers <maintainers@zodavavi.invalid>")
file(CONFIGURE OUTPUT ${ZODAVAVI_DOC_BINARY_DIR}/changelog CONTENT [[
zodavavi (@PROJECT_VERSION@) stable; urgency=medium

  * Release @PROJECT_VERSION@ of VIN Zodavavi.

 -- @ZODAVAVI_DEB_MAINTAINER@  @ZODAVAVI_RELEASE_RFC2822@
]] @ONLY)
zodavavi_gzip(${ZODAVAVI_DOC_BINARY_DIR}/changelog ${ZODAVAVI_DOC_BINARY_DIR}/changelog.gz)
add_custom_target(zodavavi_changelog ALL DEPENDS ${ZODAVAVI_DOC_BINARY_DIR}/changelog.gz)
install(FILES ${ZODAVAVI_PACKAGING_DIR}/copyright ${ZODAVAVI_DOC_BINARY_DIR}/changelog.gz
    DESTINATION share/doc/zodavavi)
install(FILES ${ZODAVAVI_PACKAGING_DIR}/lintian-overrides DESTINATION share/lintian/overrides
    RENAME zodavavi)

# cpack -G DEB in the package's build tree makes the Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zodavavi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VIN Zodavavi")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "GM Vehicle Identification Number decoder")
# Lines of at most 79 characters: the control file indents each by one space.
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool that checks the 17-character VIN of GM vehicles and\n\
shows what each position means: country, manufacturer, make, car line, body,\n\
restraint system, engine, model year, assembly plant and serial number, from\n\
a plain-text lookup file in /etc/zodavavi that users may edit. The command\n\
zodavavi-decode decodes VINs given as arguments or on standard input, as\n\
text, TSV, CSV or JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZODAVAVI_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; the fonts its window
# asks for are named here. (Its window icon is PNG, so no SVG plugin is needed.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The lookup file is the package's one conffile; dpkg wants the control file
# with mode 0644.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/deb-control/conffiles
    CONTENT "${ZODAVAVI_CONFFILE_DIR}/zodavavi.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/deb-control/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders made by the install get fixed modes, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Every time stamp in the package is the release date's, unless the builder
# sets SOURCE_DATE_EPOCH: the same source then gives the same bytes.
set(CPACK_ZODAVAVI_SOURCE_DATE_EPOCH ${ZODAVAVI_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${ZODAVAVI_PACKAGING_DIR}/cpack-project.cmake)
include(CPack)
