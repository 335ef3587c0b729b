# The web preset's toolchain: Debian's emscripten, and the Qt for the web that scripts/build-qt-web
# built into its cache folder (or the one GAMES_WEB_QT names), with the emscripten SDK folder that
# Qt's CMake files look for inside it.
set(GAMES_WEB_QT "$ENV{GAMES_WEB_QT}" CACHE PATH "Qt for the web, as built by scripts/build-qt-web")
if(NOT GAMES_WEB_QT)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../scripts/build-qt-web" --prefix
                    OUTPUT_VARIABLE GAMES_WEB_QT OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(GAMES_WEB_QT "${GAMES_WEB_QT}" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${GAMES_WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for the web at ${GAMES_WEB_QT}: run scripts/build-qt-web first")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAMES_WEB_QT)

set(ENV{EMSDK} "${GAMES_WEB_QT}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include("${GAMES_WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
