# The Windows packages: a 64-bit NSIS installer and a zip, both of one folder holding the five programs
# with one shared set of DLLs. The installer puts a Start-menu shortcut under each game's own name,
# starting the game in the folder it reads its files from, and its uninstaller removes all it made.
include_guard(GLOBAL)

install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION "${CMAKE_INSTALL_BINDIR}"
        RENAME copyright.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Small games")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "smallgames")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/packaging/copyright")

set(CPACK_NSIS_PACKAGE_NAME "Small games ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Small games")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# makensis builds 32-bit ANSI installers unless told otherwise; the games and their Chinese names need
# the 64-bit Unicode one.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT "${GAMES_HOMEPAGE}")
set(CPACK_NSIS_CONTACT "${GAMES_MAINTAINER}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

get_property(games GLOBAL PROPERTY GAMES_DESKTOP_LIST)
set(create "")
set(delete "")
foreach(line IN LISTS games)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 program)
    list(GET fields 2 name)
    list(GET fields 3 start_dir)
    set(start "$INSTDIR")
    if(start_dir AND NOT start_dir STREQUAL ".")
        string(REPLACE "/" "\\" start_dir "${start_dir}")
        set(start "$INSTDIR\\${start_dir}")
    endif()
    string(APPEND create "  SetOutPath \"${start}\"\n"
        "  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\${name}.lnk\" \"$INSTDIR\\${program}.exe\"\n")
    string(APPEND delete "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${name}.lnk\"\n")
endforeach()
string(APPEND create "  SetOutPath \"$INSTDIR\"\n")
# The uninstaller removes the key it keeps the install folder under but not the maker's key that holds
# it; this runs after that removal, and leaves the maker's key to any other program that uses it.
string(APPEND delete "  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"\n")
# Verbatim, so the quotes of the installer script reach it as they are.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_CREATE_ICONS_EXTRA "${create}")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "${delete}")

include(CPack)
