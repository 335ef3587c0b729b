# The Windows preset's toolchain: mingw-w64, and the Qt for Windows that scripts/build-qt-windows built
# into its cache folder (or the one GAMES_WINDOWS_QT names). Programs of the build's own that run during
# the build or as tests run under Wine (cmake/windows/wine-run).
set(GAMES_WINDOWS_QT "$ENV{GAMES_WINDOWS_QT}" CACHE PATH "Qt for Windows, as built by scripts/build-qt-windows")
if(NOT GAMES_WINDOWS_QT)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../scripts/build-qt-windows" --prefix
                    OUTPUT_VARIABLE GAMES_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(GAMES_WINDOWS_QT "${GAMES_WINDOWS_QT}" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${GAMES_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for Windows at ${GAMES_WINDOWS_QT}: run scripts/build-qt-windows first")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAMES_WINDOWS_QT)

set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${GAMES_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
