# The web preset's toolchain: Debian's emscripten, and the Qt for the web that scripts/build-qt-web
# builds into its cache folder (or the one the GAMES_WEB_QT environment variable names), with the
# emscripten SDK folder that Qt's CMake files look for inside it. The folder is asked for at every
# configure, since it changes with Qt's options and patches.
if(NOT GAMES_WEB_QT)
    if(DEFINED ENV{GAMES_WEB_QT})
        set(GAMES_WEB_QT "$ENV{GAMES_WEB_QT}")
    else()
        execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../scripts/build-qt-web" --prefix
                        OUTPUT_VARIABLE GAMES_WEB_QT OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
if(NOT EXISTS "${GAMES_WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for the web at ${GAMES_WEB_QT}: run scripts/build-qt-web first")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAMES_WEB_QT)

# A Qt built with other options or patches is in another folder: what the build found in the last one
# (Qt's package folders) is forgotten, so that it is found again in the new one.
if(GAMES_WEB_QT_FOUND_IN AND NOT GAMES_WEB_QT_FOUND_IN STREQUAL GAMES_WEB_QT)
    get_cmake_property(cached_variables CACHE_VARIABLES)
    foreach(variable IN LISTS cached_variables)
        string(FIND "$CACHE{${variable}}" "${GAMES_WEB_QT_FOUND_IN}/" found_at)
        if(variable MATCHES "_DIR$" AND found_at EQUAL 0)
            unset(${variable} CACHE)
        endif()
    endforeach()
endif()
set(GAMES_WEB_QT_FOUND_IN "${GAMES_WEB_QT}" CACHE INTERNAL "The Qt for the web the build last found")

set(ENV{EMSDK} "${GAMES_WEB_QT}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include("${GAMES_WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
