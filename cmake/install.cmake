# Installs the game as Linux desktop games are installed, and packs that into a Debian package with CPack: the program
# in bin/, its assets in share/purrbit/, and the desktop entry, the icons and the AppStream metadata where menus and
# software centres look for them. playtest and the build's tools are not installed.

set(desktop ${PROJECT_SOURCE_DIR}/content/desktop)
set(icon_drawing ${PROJECT_SOURCE_DIR}/content/art/ui/icon_app.svg)
set(icons ${PROJECT_BINARY_DIR}/icons)

install(TARGETS purrbit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${PURRBIT_PACKAGE})
install(FILES ${desktop}/purrbit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/com.example.purrbit.Purrbit.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The sizes that desktops ask the hicolor theme for, drawn from the window's icon.
set(icon_files)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(icon ${icons}/${size}x${size}/apps/purrbit.png)
  add_custom_command(OUTPUT ${icon} DEPENDS ${icon_drawing} COMMENT "Drawing the ${size} pixel icon" VERBATIM
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}/${size}x${size}/apps
    COMMAND rsvg-convert --width ${size} --height ${size} --output ${icon} ${icon_drawing})
  list(APPEND icon_files ${icon})
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_drawing} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME purrbit.svg)

# The font's licence goes wherever the font goes.
find_file(PURRBIT_FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-comfortaa NO_DEFAULT_PATH REQUIRED)
file(READ ${desktop}/copyright ours)
file(READ ${PURRBIT_FONT_COPYRIGHT} font)
set(copyright "${ours}${font}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/copyright CONTENT "@copyright@" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PURRBIT_PACKAGE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PURRBIT_PACKAGE})
set(CPACK_PACKAGE_VENDOR "The Purrbit team")
set(CPACK_PACKAGE_CONTACT "The Purrbit team <support@purrbit.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-tap game of a cat on small turning planets")
set(CPACK_PACKAGE_DESCRIPTION "A cat runs on small turning planets, jumps obstacles, collects fish, and buys cats and
planets: four planets of thirty levels each, a cat store, a shop of gifts, and a home room to furnish.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://purrbit.example.com/)
# The libraries that the program links name their packages; Mesa's drivers are loaded at run time, so they are named
# here. Reminders go to notify-send and mail to xdg-email when they are there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libegl-mesa0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin, xdg-utils")
include(CPack)
