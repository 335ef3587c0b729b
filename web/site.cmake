# The static site in GAMES_WEB_SITE: index.html with every game's icon and name, one page per game
# (<program>.html, titled with the game's name), the page script and style, Qt's loader and the
# module with its packed data. Any static web server can serve the folder as it is.
set(site_sources "${CMAKE_CURRENT_SOURCE_DIR}/site")
set(site_files "")
set(game_links "")
foreach(line IN LISTS game_lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 GAME_PROGRAM)
    list(GET fields 1 game_id)
    list(GET fields 2 GAME_NAME)
    configure_file("${site_sources}/game.html.in" "${CMAKE_CURRENT_BINARY_DIR}/pages/${GAME_PROGRAM}.html" @ONLY)
    list(APPEND site_pages "${CMAKE_CURRENT_BINARY_DIR}/pages/${GAME_PROGRAM}.html")
    foreach(size 64 128)
        game_icon_file("${game_id}" ${size} icon)
        set(site_icon "${GAMES_WEB_SITE}/icons/${GAME_PROGRAM}-${size}.png")
        add_custom_command(OUTPUT "${site_icon}"
            COMMAND ${CMAKE_COMMAND} -E copy "${icon}" "${site_icon}"
            DEPENDS "${icon}" ${GAME_PROGRAM}_icons
            VERBATIM)
        list(APPEND site_files "${site_icon}")
    endforeach()
    string(APPEND game_links "      <li><a href=\"${GAME_PROGRAM}.html\"><img src=\"icons/${GAME_PROGRAM}-64.png\" "
        "srcset=\"icons/${GAME_PROGRAM}-128.png 2x\" width=\"64\" height=\"64\" alt=\"\">"
        "<span>${GAME_NAME}</span></a></li>\n")
endforeach()
configure_file("${site_sources}/index.html.in" "${CMAKE_CURRENT_BINARY_DIR}/pages/index.html" @ONLY)
list(APPEND site_pages "${CMAKE_CURRENT_BINARY_DIR}/pages/index.html")

set(copied
    ${site_pages} "${site_sources}/site.css" "${site_sources}/game.js"
    "${GAMES_WEB_QT}/plugins/platforms/qtloader.js")
foreach(file IN LISTS copied)
    cmake_path(GET file FILENAME name)
    add_custom_command(OUTPUT "${GAMES_WEB_SITE}/${name}"
        COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${GAMES_WEB_SITE}/${name}"
        DEPENDS "${file}"
        VERBATIM)
    list(APPEND site_files "${GAMES_WEB_SITE}/${name}")
endforeach()
foreach(part js wasm data)
    set(built "$<TARGET_FILE_DIR:${module}>/${module}.${part}")
    add_custom_command(OUTPUT "${GAMES_WEB_SITE}/${module}.${part}"
        COMMAND ${CMAKE_COMMAND} -E copy "${built}" "${GAMES_WEB_SITE}/${module}.${part}"
        DEPENDS ${module}
        VERBATIM)
    list(APPEND site_files "${GAMES_WEB_SITE}/${module}.${part}")
endforeach()
add_custom_target(web_site ALL DEPENDS ${site_files})
