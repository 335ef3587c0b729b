# The Windows packages: a 64-bit NSIS installer and a zip, both of one folder holding the five programs
# with one shared set of DLLs. The installer speaks the player's language where it is Traditional
# Chinese (English elsewhere) and names the games on its welcome page, in the Start menu and in the
# uninstall entry; it shows our licence and icon, puts a Start-menu shortcut under each game's name,
# starting the game in the folder it reads its files from, and its uninstaller removes all it made.
# Our own installer script parts are in packaging/windows/games.nsh.in; CPack's variables carry the
# rest.
include_guard(GLOBAL)

set(GAMES_PRODUCT_ZH "五款小遊戲")
set(GAMES_PRODUCT_EN "Five small games")
set(packaging "${CMAKE_BINARY_DIR}/packaging")

# Our licence, in both languages; the Debian copyright file is the Debian package's. The installer's
# licence page wants Windows line ends.
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/licence.txt" "${packaging}/licence.txt" @ONLY
               NEWLINE_STYLE DOS)
install(FILES "${packaging}/licence.txt" DESTINATION "${CMAKE_INSTALL_BINDIR}")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Small games")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "smallgames")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${packaging}/licence.txt")

# The names come from our script's language strings, read when the installer runs.
set(CPACK_NSIS_PACKAGE_NAME "$(GamesProductName)")
set(CPACK_NSIS_DISPLAY_NAME "$(GamesProductName)")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT "${GAMES_HOMEPAGE}")
set(CPACK_NSIS_CONTACT "${GAMES_MAINTAINER}")
# CPack's own question before an upgrade is in English only; our script upgrades silently instead.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)

# The installer's icon and pictures, made of the games' icons by a tool of ours.
qt_add_executable(makeinstallerart "${CMAKE_SOURCE_DIR}/packaging/windows/makeinstallerart.cpp")
set_target_properties(makeinstallerart PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
target_link_libraries(makeinstallerart PRIVATE common_icontool)
set(art "${packaging}/installer.ico" "${packaging}/welcome.bmp" "${packaging}/header.bmp")

get_property(games GLOBAL PROPERTY GAMES_DESKTOP_LIST)
get_property(texts GLOBAL PROPERTY GAMES_PACKAGE_TEXTS)
set(game_icons "")
set(icon_targets "")
set(shortcut_names "")
set(create "")
set(delete "")
set(welcome_zh "")
set(welcome_en "")
set(names_zh "")
set(names_en "")
set(shortcuts_json "")
foreach(line text IN ZIP_LISTS games texts)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 program)
    list(GET fields 1 id)
    list(GET fields 2 name)
    list(GET fields 3 start_dir)
    string(REPLACE "\t" ";" fields "${text}")
    list(GET fields 1 name_zh)
    list(GET fields 2 comment)
    list(GET fields 3 comment_zh)

    game_icon_file("${id}" 256 icon)
    list(APPEND game_icons "${icon}")
    list(APPEND icon_targets ${program}_icons)

    set(start "$INSTDIR")
    if(start_dir AND NOT start_dir STREQUAL ".")
        string(REPLACE "/" "\\" start_dir "${start_dir}")
        set(start "$INSTDIR\\${start_dir}")
    endif()
    string(APPEND shortcut_names "LangString GamesShortcut_${program} \${GAMES_LANG_EN} \"${name}\"\n"
                                 "LangString GamesShortcut_${program} \${GAMES_LANG_ZH} \"${name_zh}\"\n")
    string(APPEND create "  SetOutPath \"${start}\"\n"
        "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(GamesShortcut_${program}).lnk\" \"$INSTDIR\\${program}.exe\"\n")
    string(APPEND delete "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${name_zh}.lnk\"\n"
                         "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${name}.lnk\"\n")
    string(APPEND welcome_zh "‧${name_zh}：${comment_zh}\\r\\n")
    string(APPEND welcome_en "- ${name}: ${comment}\\r\\n")
    list(APPEND names_zh "${name_zh}")
    list(APPEND names_en "${name}")
    list(APPEND shortcuts_json "\"${program}\": \"${name_zh}\"")
endforeach()
string(APPEND create "  SetOutPath \"$INSTDIR\"")
list(JOIN names_zh "、" names_zh)
list(JOIN names_en ", " names_en)
set(GAMES_SHORTCUT_NAMES "${shortcut_names}")
set(GAMES_CREATE_SHORTCUTS "${create}")
# The uninstaller removes the key it keeps the install folder under but not the maker's key that holds
# it; this runs after that removal, and leaves the maker's key to any other program that uses it.
string(APPEND delete "  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
set(GAMES_DELETE_SHORTCUTS "${delete}")
set(GAMES_WELCOME_LIST_ZH "${welcome_zh}")
set(GAMES_WELCOME_LIST_EN "${welcome_en}")
set(GAMES_COMMENTS_ZH "${GAMES_PRODUCT_ZH}：${names_zh}")
set(GAMES_COMMENTS_EN "${GAMES_PRODUCT_EN}: ${names_en}")
set(CPACK_NSIS_UNINSTALL_NAME "Uninstall")
# In our script: CPack's branding variable asks for a trimmed line, which makensis builds only on Windows.
set(GAMES_BRANDING "${GAMES_DEVELOPER_ZH} ${GAMES_PRODUCT_ZH} ${PROJECT_VERSION}")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/games.nsh.in" "${packaging}/games.nsh" @ONLY)
# What a Traditional Chinese Windows shows of the install, for scripts/check-install-windows.
list(JOIN shortcuts_json ", " shortcuts_json)
file(WRITE "${packaging}/names-zh.json"
     "{\"product\": \"${GAMES_PRODUCT_ZH}\", \"uninstall shortcut\": \"解除安裝${GAMES_PRODUCT_ZH}\",\n"
     " \"comments\": \"${GAMES_COMMENTS_ZH}\", \"shortcuts\": {${shortcuts_json}}}\n")

add_custom_command(OUTPUT ${art}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${packaging}"
    COMMAND makeinstallerart "${packaging}" ${game_icons}
    DEPENDS makeinstallerart ${icon_targets} ${game_icons}
    COMMENT "Drawing the installer's icon and pictures"
    VERBATIM)
add_custom_target(installer_art ALL DEPENDS ${art})

set(CPACK_NSIS_MUI_ICON "${packaging}/installer.ico")
set(CPACK_NSIS_MUI_UNIICON "${packaging}/installer.ico")
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP "${packaging}/welcome.bmp")
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP "${packaging}/welcome.bmp")
set(CPACK_NSIS_MUI_HEADERIMAGE "${packaging}/header.bmp")

# makensis builds 32-bit ANSI installers unless told otherwise; the games and their Chinese names need
# the 64-bit Unicode one.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode\n  !include \"${packaging}/games.nsh\"")
# Verbatim, so the quotes of the installer script reach it as they are.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "  !insertmacro GamesBeforeInstall")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "  !insertmacro GamesCreateShortcuts")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "  !insertmacro GamesAfterInstall")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  !insertmacro GamesDeleteShortcuts")

include(CPack)
