# The desktop entry and the icon that `cmake --install` puts beside the game, so that a desktop's menu can start it,
# and the description that software centres show. The icon is the title sheet's sprite `icon`, drawn by the baker in
# the sizes that desktops look for; the game's window shows it too (app/setup.cpp).

set(SIMMORA_ID com.kestrova.simmora)
file(GLOB shared_art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/Art/shared/*)

set(icons)
foreach(size 48 64 128 256 512)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${SIMMORA_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:simmora-baker> icon ${PROJECT_SOURCE_DIR}/content/Art/title.svg icon ${size} ${icon}
    DEPENDS simmora-baker ${PROJECT_SOURCE_DIR}/content/Art/title.svg ${shared_art}
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
# So that an install after `./play`, which builds the game alone, finds them.
add_dependencies(simmora icons)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/simmora.metainfo.xml DESTINATION share/metainfo RENAME ${SIMMORA_ID}.metainfo.xml)

# The entry names the program by its full path, which is known only once the prefix is: `cmake --install --prefix`
# may give another than the one configured.
install(CODE "set(entry_template [[${CMAKE_CURRENT_LIST_DIR}/simmora.desktop.in]])\nset(id ${SIMMORA_ID})")
install(CODE [[
  set(exec "${CMAKE_INSTALL_PREFIX}/bin/simmora")
  set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${id}.desktop")
  message(STATUS "Installing: ${entry}")
  configure_file("${entry_template}" "${entry}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]])
