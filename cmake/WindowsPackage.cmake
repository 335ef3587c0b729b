# The Windows packages: a 64-bit NSIS installer and a zip, both of one folder holding the five programs
# with one shared set of DLLs. The installer speaks Traditional Chinese, Simplified Chinese or English,
# and every other language it knows shows our English texts (its own words, the buttons and page
# headings, stay in the player's language): the product's name, the maker, the games on the welcome
# page, the licence with the reader's language first, the Start-menu folder and a shortcut under each
# game's name, starting the game in the folder it reads its files from, and the uninstall entry. Its
# uninstaller removes all it made. Our own installer script parts are in packaging/windows/games.nsh.in;
# CPack's variables carry the rest.
include_guard(GLOBAL)

set(packaging "${CMAKE_BINARY_DIR}/packaging")

# The installer's texts: one set a language, "en" also for every language without one of its own.
set(installer_languages zh_TW zh_CN en)
set(language_id_zh_TW 1028)
set(language_id_zh_CN 2052)
set(language_id_en 1033)
set(product_zh_TW "五款小遊戲")
set(product_zh_CN "五款小游戏")
set(product_en "Five small games")
set(publisher_zh_TW "${GAMES_DEVELOPER_ZH}")
set(publisher_zh_CN "${GAMES_DEVELOPER_ZH_CN}")
set(publisher_en "${GAMES_DEVELOPER}")
set(uninstall_shortcut_zh_TW "解除安裝${product_zh_TW}")
set(uninstall_shortcut_zh_CN "卸载${product_zh_CN}")
set(uninstall_shortcut_en "Uninstall ${product_en}")
set(description_zh_TW "${product_zh_TW}安裝程式")
set(description_zh_CN "${product_zh_CN}安装程序")
set(description_en "${product_en} setup")
set(copyright_zh_TW "${GAMES_COPYRIGHT_ZH}")
set(copyright_zh_CN "${GAMES_COPYRIGHT_ZH_CN}")
set(copyright_en "${GAMES_COPYRIGHT}")
set(branding_zh_TW "${publisher_zh_TW} ${product_zh_TW} ${PROJECT_VERSION}")
set(branding_zh_CN "${publisher_zh_CN} ${product_zh_CN} ${PROJECT_VERSION}")
set(branding_en "${publisher_en} – ${product_en} ${PROJECT_VERSION}")
# The welcome page: what it installs, a line a game, and where the shortcuts go; the last line, which
# names the button, is the installer's own in the player's language.
set(welcome_intro_zh_TW "這個安裝程式會把${product_zh_TW}裝到您的電腦上：")
set(welcome_intro_zh_CN "这个安装程序会把${product_zh_CN}安装到您的电脑上：")
set(welcome_intro_en "This installs ${product_en} on your computer:")
set(welcome_shortcuts_zh_TW "每款遊戲在「開始」功能表裡都有自己的捷徑。")
set(welcome_shortcuts_zh_CN "每款游戏在“开始”菜单里都有自己的快捷方式。")
set(welcome_shortcuts_en "Each game has its own shortcut in the Start menu.")
set(list_separator_zh_TW "、")
set(list_separator_zh_CN "、")
set(list_separator_en ", ")
set(colon_zh_TW "：")
set(colon_zh_CN "：")
set(colon_en ": ")

# Our licence: the page shows it with the reader's language first and the English original after (the
# English page adds the Traditional Chinese, the games' own language); the install folder gets the
# Traditional Chinese one. Both in UTF-8 with Windows line ends, as the licence page reads them.
set(licence_parts "${CMAKE_SOURCE_DIR}/packaging/windows/licence")
set(licence_then_zh_TW en)
set(licence_then_zh_CN en)
set(licence_then_en zh_TW)
foreach(language IN LISTS installer_languages)
    file(READ "${licence_parts}/${language}.txt" GAMES_LICENCE_FIRST)
    file(READ "${licence_parts}/${licence_then_${language}}.txt" GAMES_LICENCE_THEN)
    # The template's own lines get Windows line ends as it is copied, the texts put into it here.
    foreach(part GAMES_LICENCE_FIRST GAMES_LICENCE_THEN)
        string(STRIP "${${part}}" ${part})
        string(REPLACE "\n" "\r\n" ${part} "${${part}}")
    endforeach()
    set(licence_${language} "${packaging}/licence-${language}.txt")
    configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/licence.txt.in" "${licence_${language}}" @ONLY
                   NEWLINE_STYLE DOS)
endforeach()
install(FILES "${licence_zh_TW}" DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME licence.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Small games")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "smallgames")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${licence_zh_TW}")
set(CPACK_NSIS_LICENSE_PAGE "!insertmacro MUI_PAGE_LICENSE $(GamesLicence)")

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

# What each game adds: its shortcut, made and removed, its icon for the installer's pictures, and in
# each language its shortcut's name, its line on the welcome page and its name in the entry's comment.
get_property(games GLOBAL PROPERTY GAMES_DESKTOP_LIST)
get_property(texts GLOBAL PROPERTY GAMES_PACKAGE_TEXTS)
set(game_icons "")
set(icon_targets "")
set(create "")
set(shortcut_files "")
foreach(language IN LISTS installer_languages)
    set(shortcuts_${language} "")
    set(names_${language} "")
    set(welcome_list_${language} "")
    set(shortcuts_json_${language} "")
endforeach()
foreach(line text IN ZIP_LISTS games texts)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 program)
    list(GET fields 1 id)
    list(GET fields 2 name)
    list(GET fields 3 start_dir)
    string(REPLACE "\t" ";" fields "${text}")
    list(GET fields 1 kind)
    list(GET fields 2 comment_en)
    list(GET fields 3 shortcut_zh_TW)
    list(GET fields 4 comment_zh_TW)
    list(GET fields 5 shortcut_zh_CN)
    list(GET fields 6 comment_zh_CN)
    set(shortcut_en "${name} – ${kind}")
    set(listed_zh_TW "‧${shortcut_zh_TW}")
    set(listed_zh_CN "•${shortcut_zh_CN}")
    set(listed_en "- ${name}")

    game_icon_file("${id}" 256 icon)
    list(APPEND game_icons "${icon}")
    list(APPEND icon_targets ${program}_icons)

    set(start "$INSTDIR")
    if(start_dir AND NOT start_dir STREQUAL ".")
        string(REPLACE "/" "\\" start_dir "${start_dir}")
        set(start "$INSTDIR\\${start_dir}")
    endif()
    string(APPEND create "  SetOutPath \"${start}\"\n"
        "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(GamesShortcut_${program}).lnk\" \"$INSTDIR\\${program}.exe\"\n")
    foreach(language IN LISTS installer_languages)
        list(APPEND shortcut_files "${shortcut_${language}}")
        string(APPEND shortcuts_${language} "${program}\t${shortcut_${language}}\n")
        list(APPEND names_${language} "${shortcut_${language}}")
        string(APPEND welcome_list_${language}
               "${listed_${language}}${colon_${language}}${comment_${language}}\\r\\n")
        list(APPEND shortcuts_json_${language} "\"${program}\": \"${shortcut_${language}}\"")
    endforeach()
endforeach()
string(APPEND create "  SetOutPath \"$INSTDIR\"")
set(GAMES_CREATE_SHORTCUTS "${create}")

# The uninstaller may run in another language than the install did: it removes the shortcuts under
# every language's names. It removes the key it keeps the install folder under but not the maker's key
# that holds it; this runs after that removal, and leaves the maker's key to any other program using it.
foreach(language IN LISTS installer_languages)
    list(APPEND shortcut_files "${uninstall_shortcut_${language}}")
endforeach()
list(REMOVE_DUPLICATES shortcut_files)
set(delete "")
foreach(shortcut IN LISTS shortcut_files)
    string(APPEND delete "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${shortcut}.lnk\"\n")
endforeach()
string(APPEND delete "  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
set(GAMES_DELETE_SHORTCUTS "${delete}")

# games_installer_strings(<language> <NSIS language id> <out_var>)
# Every language string of our script in one language's texts, for one language of the installer.
function(games_installer_strings language id out_var)
    list(JOIN names_${language} "${list_separator_${language}}" names)
    string(CONCAT welcome "${welcome_intro_${language}}\\r\\n\\r\\n${welcome_list_${language}}\\r\\n"
                          "${welcome_shortcuts_${language}}\\r\\n\\r\\n$(^ClickNext)")
    set(strings "")
    foreach(entry "GamesProductName;${product_${language}}" "GamesPublisher;${publisher_${language}}"
                  "GamesUninstallShortcut;${uninstall_shortcut_${language}}"
                  "GamesComments;${product_${language}}${colon_${language}}${names}"
                  "GamesWelcomeText;${welcome}" "GamesBranding;${branding_${language}}")
        list(GET entry 0 name)
        list(GET entry 1 value)
        string(APPEND strings "LangString ${name} ${id} \"${value}\"\n")
    endforeach()
    string(REPLACE "\n" ";" shortcuts "${shortcuts_${language}}")
    foreach(shortcut IN LISTS shortcuts)
        if(shortcut)
            string(REPLACE "\t" ";" shortcut "${shortcut}")
            list(GET shortcut 0 program)
            list(GET shortcut 1 shortcut_name)
            string(APPEND strings "LangString GamesShortcut_${program} ${id} \"${shortcut_name}\"\n")
        endif()
    endforeach()
    string(APPEND strings "LicenseLangString GamesLicence ${id} \"${licence_${language}}\"\n")
    set(${out_var} "${strings}" PARENT_SCOPE)
endfunction()

# games_installer_version_information(<language> <out_var>)
# The installer program's version information in one language, as the games have theirs.
function(games_installer_version_information language out_var)
    set(lines "")
    foreach(entry "ProductName;${product_${language}}" "CompanyName;${publisher_${language}}"
                  "FileDescription;${description_${language}}" "FileVersion;${PROJECT_VERSION}"
                  "ProductVersion;${PROJECT_VERSION}" "LegalCopyright;${copyright_${language}}")
        list(GET entry 0 name)
        list(GET entry 1 value)
        string(APPEND lines "VIAddVersionKey /LANG=${language_id_${language}} ${name} \"${value}\"\n")
    endforeach()
    set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# The ids of the languages CPack's installer script loads, each read from NSIS's own language file, so
# that every one of them gets our strings: one left out would show every one of ours empty.
function(games_installer_language_ids out_var)
    find_program(GAMES_MAKENSIS makensis REQUIRED)
    execute_process(COMMAND "${GAMES_MAKENSIS}" -HDRINFO OUTPUT_VARIABLE header ERROR_VARIABLE header)
    if(NOT header MATCHES "NSISDIR=([^,\r\n]+)")
        message(FATAL_ERROR "${GAMES_MAKENSIS} -HDRINFO names no NSISDIR")
    endif()
    set(language_files "${CMAKE_MATCH_1}/Contrib/Language files")
    file(STRINGS "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in" loaded REGEX "MUI_LANGUAGE \"")
    set(ids "")
    foreach(line IN LISTS loaded)
        string(REGEX REPLACE ".*MUI_LANGUAGE \"([A-Za-z]+)\".*" "\\1" language "${line}")
        file(STRINGS "${language_files}/${language}.nlf" numbers REGEX "^[0-9]+$" LIMIT_COUNT 1)
        if(NOT numbers)
            message(FATAL_ERROR "No language id in ${language_files}/${language}.nlf")
        endif()
        list(APPEND ids ${numbers})
    endforeach()
    set(${out_var} "${ids}" PARENT_SCOPE)
endfunction()

games_installer_language_ids(language_ids)
set(GAMES_LANGUAGE_STRINGS "")
set(GAMES_VERSION_INFORMATION "")
foreach(language IN LISTS installer_languages)
    games_installer_version_information(${language} lines)
    string(APPEND GAMES_VERSION_INFORMATION "${lines}")
endforeach()
foreach(id IN LISTS language_ids)
    set(texts en)
    foreach(language zh_TW zh_CN)
        if(id EQUAL language_id_${language})
            set(texts ${language})
        endif()
    endforeach()
    games_installer_strings(${texts} ${id} strings)
    string(APPEND GAMES_LANGUAGE_STRINGS "${strings}")
endforeach()
set(CPACK_NSIS_UNINSTALL_NAME "Uninstall")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/games.nsh.in" "${packaging}/games.nsh" @ONLY)

# What a player of each language sees of the install, for scripts/check-install-windows.
set(json "")
foreach(language IN LISTS installer_languages)
    list(JOIN shortcuts_json_${language} ", " shortcuts)
    list(JOIN names_${language} "${list_separator_${language}}" names)
    file(STRINGS "${licence_parts}/${language}.txt" licence_start LIMIT_COUNT 1 ENCODING UTF-8)
    string(REPLACE "\"" "\\\"" licence_start "${licence_start}")
    string(CONCAT entry "\"${language}\": {\"product\": \"${product_${language}}\", "
        "\"publisher\": \"${publisher_${language}}\", "
        "\"uninstall shortcut\": \"${uninstall_shortcut_${language}}\", "
        "\"comments\": \"${product_${language}}${colon_${language}}${names}\", "
        "\"branding\": \"${branding_${language}}\", \"description\": \"${description_${language}}\", "
        "\"licence starts\": \"${licence_start}\", \"shortcuts\": {${shortcuts}}}")
    list(APPEND json "${entry}")
endforeach()
list(JOIN json ",\n" json)
file(WRITE "${packaging}/installer-texts.json" "{${json}}\n")

add_custom_command(OUTPUT ${art}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${packaging}"
    COMMAND makeinstallerart "${packaging}" ${game_icons}
    DEPENDS makeinstallerart ${icon_targets} ${game_icons}
    COMMENT "Drawing the installer's icon and pictures"
    VERBATIM)
add_custom_target(installer_art ALL DEPENDS ${art})

# What scripts/check-install-windows and scripts/screenshots-windows walk the installer's pages with.
add_executable(installerpages "${CMAKE_SOURCE_DIR}/packaging/windows/tests/installerpages.cpp")
set_target_properties(installerpages PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
target_link_options(installerpages PRIVATE -static) # runs in a prefix without the build's DLLs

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
