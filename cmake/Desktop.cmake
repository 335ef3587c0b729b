# add_game_desktop_files(TARGET <program> ID <reverse-DNS id> NAME <name> NAME_ZH <name in zh_TW>
#                        NAME_ZH_CN <name in zh_CN> KIND <what the game is, in a few English words>
#                        COMMENT <one line> COMMENT_ZH <one line in zh_TW>
#                        COMMENT_ZH_CN <one line in zh_CN> CATEGORIES <Game;…;>
#                        ICON_SOURCES <sources of the icon tool…> [ICON_LIBRARIES <targets…>]
#                        [WORKING_DIRECTORY <folder under the prefix the entry starts the program in>])
#
# Everything a desktop needs to offer one game in its menu: the desktop entry and AppStream metainfo,
# made from the game's own templates desktop/<id>.desktop.in and desktop/<id>.metainfo.xml.in, the icons
# at every hicolor size, drawn at build time by a small tool that links the game's icon source, a short
# manual page, and the install rules for all of them and for the program. The window is matched to its
# entry by the id, which is also set as the program's desktop file name. Each call adds the game to
# games.tsv in the build folder, the one list of games the scripts and the desktop tests read: program,
# id, name and the folder under the prefix the program starts in (empty: no particular one).
# On Windows the program is a GUI program with the icon and version information, and the Start menu
# gets a shortcut under the game's name instead of the Linux desktop files: the Chinese names say what
# the game is, and the English one is the name with its KIND ("Zembrik – memory game").
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/BuildTools.cmake)

set(GAMES_DATADIR "${CMAKE_INSTALL_DATADIR}/smallgames" CACHE STRING
    "Folder under the prefix for the games' data files (Debian: share/games/smallgames)")
cmake_path(ABSOLUTE_PATH GAMES_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE GAMES_FULL_DATADIR)
set(GAMES_SCREENSHOT_URL "${GAMES_HOMEPAGE}screenshots" CACHE STRING
    "Where the published screenshots <program>.png are found, for the metainfo files")

# The folder under the prefix a game's data goes to: its own folder in the data folder, or on Windows
# beside the programs, where a Windows player looks for a program's files.
function(game_data_install_dir game out_var)
    if(WIN32)
        set(${out_var} "${CMAKE_INSTALL_BINDIR}" PARENT_SCOPE)
    else()
        set(${out_var} "${GAMES_DATADIR}/${game}" PARENT_SCOPE)
    endif()
endfunction()

# The folder a game's data goes to, as a path relative to the installed program, so a program finds its
# data under any prefix and DESTDIR.
function(game_data_dir_from_program game out_var)
    game_data_install_dir("${game}" data_dir)
    cmake_path(ABSOLUTE_PATH data_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
    cmake_path(RELATIVE_PATH data_dir BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}" OUTPUT_VARIABLE relative)
    if(relative STREQUAL "")
        set(relative ".")
    endif()
    set(${out_var} "${relative}" PARENT_SCOPE)
endfunction()

# The sizes of the desktop icons, in pixels: the icon tools draw these and the install puts them in the
# hicolor theme.
set(GAMES_ICON_SIZES 16 32 48 64 128 256)

# The icon file of game `id` at `size` pixels that add_game_desktop_files draws in the build folder.
set(GAMES_BUILD_ICON_ROOT "${CMAKE_BINARY_DIR}/icons/hicolor")
function(game_icon_file id size out_var)
    set(${out_var} "${GAMES_BUILD_ICON_ROOT}/${size}x${size}/apps/${id}.png" PARENT_SCOPE)
endfunction()

# The same size's pixels for the window icon.
function(game_window_icon_file id size out_var)
    set(${out_var} "${GAMES_BUILD_ICON_ROOT}/${size}x${size}/apps/${id}.argb32" PARENT_SCOPE)
endfunction()

# game_window_icon(<target> <id> <sizes...>)
# The sizes of the game's desktop icon that its windows show, put into <target>'s resources under
# :/window-icon, where common::windowIcon() reads them. Built for the web, where one module holds every
# game, each game's icon is a resource file of its own instead, packed with the module as
# /play/window-icons/<id>.rcc, which the module registers for the game it starts.
function(game_window_icon target id)
    set(pictures "")
    set(entries "")
    foreach(size IN LISTS ARGN)
        if(NOT size IN_LIST GAMES_ICON_SIZES)
            message(FATAL_ERROR "${id}: a window icon of ${size} pixels, which the build does not draw")
        endif()
        game_window_icon_file("${id}" ${size} picture)
        set_source_files_properties("${picture}" PROPERTIES QT_RESOURCE_ALIAS "${size}.argb32" GENERATED TRUE)
        list(APPEND pictures "${picture}")
        string(APPEND entries "    <file alias=\"${size}.argb32\">${picture}</file>\n")
    endforeach()
    if(NOT EMSCRIPTEN)
        qt_add_resources(${target} ${target}_window_icon PREFIX /window-icon FILES ${pictures})
        return()
    endif()
    set(collection "${CMAKE_CURRENT_BINARY_DIR}/${id}.window-icon.qrc")
    file(CONFIGURE OUTPUT "${collection}" CONTENT
         "<RCC>\n  <qresource prefix=\"/window-icon\">\n${entries}  </qresource>\n</RCC>\n")
    set(resource_file "${CMAKE_CURRENT_BINARY_DIR}/${id}.rcc")
    qt_add_binary_resources(${target}_window_icon "${collection}" DESTINATION "${resource_file}")
    games_add_web_data("${resource_file}" AS "/play/window-icons/${id}.rcc" TARGET ${target}_window_icon)
endfunction()

set_property(GLOBAL PROPERTY GAMES_DESKTOP_LIST "")

function(_write_game_list)
    get_property(lines GLOBAL PROPERTY GAMES_DESKTOP_LIST)
    list(JOIN lines "\n" text)
    file(WRITE "${CMAKE_BINARY_DIR}/games.tsv" "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _write_game_list)

function(add_game_desktop_files)
    set(one TARGET ID NAME NAME_ZH NAME_ZH_CN KIND COMMENT COMMENT_ZH COMMENT_ZH_CN WORKING_DIRECTORY)
    cmake_parse_arguments(GAME "" "${one}" "CATEGORIES;ICON_SOURCES;ICON_LIBRARIES;KEYS" ${ARGN})
    foreach(required TARGET ID NAME NAME_ZH NAME_ZH_CN KIND COMMENT COMMENT_ZH COMMENT_ZH_CN CATEGORIES
                     ICON_SOURCES)
        if(NOT GAME_${required})
            message(FATAL_ERROR "add_game_desktop_files: ${required} is missing")
        endif()
    endforeach()
    # "Game;LogicGame;" arrives as a list; the entry wants it with a ; after each.
    list(REMOVE_ITEM GAME_CATEGORIES "")
    list(JOIN GAME_CATEGORIES ";" GAME_CATEGORIES)
    string(APPEND GAME_CATEGORIES ";")
    set(templates "${CMAKE_CURRENT_SOURCE_DIR}/desktop")
    set(out "${CMAKE_BINARY_DIR}/desktop")

    # The entry and the metainfo, with the values of this call filled in. The entry names the installed
    # program and its folder, so those two are filled in again when it is installed, for the prefix the
    # install goes to (`cmake --install --prefix` may name another than the configured one); the build
    # folder's copy, which the checks validate, has the configured prefix.
    set(GAME_EXEC "@GAME_EXEC@")
    set(GAME_PATH "@GAME_PATH@")
    set(GAME_SCREENSHOT "${GAMES_SCREENSHOT_URL}/${GAME_TARGET}.png")
    set(entry_template "${out}/templates/${GAME_ID}.desktop.in")
    configure_file("${templates}/${GAME_ID}.desktop.in" "${entry_template}" @ONLY)
    configure_file("${templates}/${GAME_ID}.metainfo.xml.in" "${out}/${GAME_ID}.metainfo.xml" @ONLY)
    set(program_in_prefix "${CMAKE_INSTALL_BINDIR}/${GAME_TARGET}")
    set(start_in_prefix "${GAME_WORKING_DIRECTORY}")
    foreach(path program_in_prefix start_in_prefix)
        cmake_path(ABSOLUTE_PATH ${path} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE full)
        set(GAME_${path} "${full}")
    endforeach()
    set(GAME_EXEC "${GAME_program_in_prefix}")
    set(GAME_PATH "${GAME_start_in_prefix}")
    configure_file("${entry_template}" "${out}/${GAME_ID}.desktop" @ONLY)
    if(NOT WIN32)
        install(CODE "
            set(GAME_EXEC [[${program_in_prefix}]])
            set(GAME_PATH [[${start_in_prefix}]])
            cmake_path(ABSOLUTE_PATH GAME_EXEC BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
            cmake_path(ABSOLUTE_PATH GAME_PATH BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
            configure_file([[${entry_template}]] [[${out}/installed/${GAME_ID}.desktop]] @ONLY)
            file(INSTALL [[${out}/installed/${GAME_ID}.desktop]]
                 DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")
        install(FILES "${out}/${GAME_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    endif()

    # The icons, drawn by the game's own icon code.
    set(tool "${GAME_TARGET}_makeicon")
    games_add_build_tool(${tool} SOURCES ${GAME_ICON_SOURCES} LIBRARIES common_icontool ${GAME_ICON_LIBRARIES})
    set(windows_icon "${GAMES_BUILD_ICON_ROOT}/${GAME_ID}.ico")
    set(icons "${windows_icon}")
    foreach(size IN LISTS GAMES_ICON_SIZES)
        game_icon_file("${GAME_ID}" ${size} icon)
        game_window_icon_file("${GAME_ID}" ${size} pixels)
        list(APPEND icons "${icon}" "${pixels}")
        if(NOT WIN32)
            install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
        endif()
    endforeach()
    add_custom_command(OUTPUT ${icons}
        COMMAND ${tool} "${GAMES_BUILD_ICON_ROOT}" "${GAME_ID}" ${GAMES_ICON_SIZES}
        DEPENDS ${tool}
        COMMENT "Drawing the desktop icons of ${GAME_TARGET}"
        VERBATIM)
    add_custom_target(${GAME_TARGET}_icons ALL DEPENDS ${icons})

    # The manual page, made from the same values, compressed as Debian wants it. KEYS, pairs of a key
    # and what it does, adds a section of its own; without it the page ends as it always has.
    set(GAME_KEYS_SECTION "")
    if(GAME_KEYS)
        list(LENGTH GAME_KEYS key_items)
        math(EXPR unpaired "${key_items} % 2")
        if(unpaired)
            message(FATAL_ERROR "add_game_desktop_files: KEYS takes pairs of a key and what it does")
        endif()
        string(APPEND GAME_KEYS_SECTION "\n.SH KEYS")
        math(EXPR last_key "${key_items} - 2")
        foreach(index RANGE 0 ${last_key} 2)
            math(EXPR what_index "${index} + 1")
            list(GET GAME_KEYS ${index} key)
            list(GET GAME_KEYS ${what_index} what)
            string(APPEND GAME_KEYS_SECTION "\n.TP\n.B ${key}\n${what}")
        endforeach()
    endif()
    set(manual "${out}/${GAME_TARGET}.6")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/game.6.in" "${manual}" @ONLY)
    add_custom_command(OUTPUT "${manual}.gz"
        COMMAND gzip -9n -c "${manual}" > "${manual}.gz"
        DEPENDS "${manual}"
        COMMENT "Compressing the manual page of ${GAME_TARGET}")
    add_custom_target(${GAME_TARGET}_manual ALL DEPENDS "${manual}.gz")
    if(NOT WIN32)
        install(FILES "${manual}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
    endif()

    # The program, which tells the desktop its id as soon as its application object exists.
    set(id_source "${out}/${GAME_TARGET}_desktopid.cpp")
    file(CONFIGURE OUTPUT "${id_source}" CONTENT [[
// Made by the build: tells the desktop which entry this program's windows belong to.
#include <QGuiApplication>

static void setDesktopId()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("@GAME_ID@"));
}
Q_COREAPP_STARTUP_FUNCTION(setDesktopId)
]] @ONLY)
    target_sources(${GAME_TARGET} PRIVATE "${id_source}")
    install(TARGETS ${GAME_TARGET} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    if(WIN32)
        game_windows_program(${GAME_TARGET} NAME "${GAME_NAME}" NAME_ZH "${GAME_NAME_ZH}"
                             NAME_ZH_CN "${GAME_NAME_ZH_CN}" DESCRIPTION "${GAME_COMMENT}"
                             DESCRIPTION_ZH "${GAME_COMMENT_ZH}" DESCRIPTION_ZH_CN "${GAME_COMMENT_ZH_CN}"
                             ICON "${windows_icon}")
    endif()

    set(start_dir "")
    if(GAME_WORKING_DIRECTORY)
        cmake_path(NORMAL_PATH GAME_WORKING_DIRECTORY OUTPUT_VARIABLE start_dir)
    endif()
    set_property(GLOBAL APPEND PROPERTY GAMES_DESKTOP_LIST
                 "${GAME_TARGET}\t${GAME_ID}\t${GAME_NAME}\t${start_dir}")
    # What the Windows installer says of the game, in each of its languages.
    string(CONCAT texts "${GAME_TARGET}\t${GAME_KIND}\t${GAME_COMMENT}\t${GAME_NAME_ZH}\t${GAME_COMMENT_ZH}\t"
                        "${GAME_NAME_ZH_CN}\t${GAME_COMMENT_ZH_CN}")
    set_property(GLOBAL APPEND PROPERTY GAMES_PACKAGE_TEXTS "${texts}")
endfunction()
