# What a build for Windows adds to each game and to the install: the program as a GUI program with its
# icon and version information, the Qt, plugin and compiler runtime DLLs that the five programs share,
# and, when cross-built, Wine to run the build's own tools and tests.
include_guard(GLOBAL)
if(NOT WIN32)
    return()
endif()

enable_language(RC)

# Qt's own folder: the Windows toolchain names it; on a Windows machine it is where Qt's CMake files are.
if(NOT GAMES_WINDOWS_QT)
    cmake_path(GET Qt6_DIR PARENT_PATH qt_lib_cmake)
    cmake_path(GET qt_lib_cmake PARENT_PATH qt_lib)
    cmake_path(GET qt_lib PARENT_PATH GAMES_WINDOWS_QT)
endif()

# The compiler's runtime DLLs, which Qt and the programs load.
set(GAMES_WINDOWS_RUNTIME_DLLS "")
set(GAMES_WINDOWS_RUNTIME_DIRS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's ${dll} is not found (${CMAKE_CXX_COMPILER} -print-file-name)")
    endif()
    list(APPEND GAMES_WINDOWS_RUNTIME_DLLS "${path}")
    cmake_path(GET path PARENT_PATH dir)
    list(APPEND GAMES_WINDOWS_RUNTIME_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES GAMES_WINDOWS_RUNTIME_DIRS)

if(CMAKE_CROSSCOMPILING)
    # Every program the build runs, its icon tools and its tests, runs under Wine, finding the DLLs
    # where they were built.
    set(GAMES_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/windows/wine-run")
    set(GAMES_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
    set(GAMES_WINE_DLL_ARGUMENTS --dlls "${GAMES_WINDOWS_QT}/bin")
    foreach(dir IN LISTS GAMES_WINDOWS_RUNTIME_DIRS)
        list(APPEND GAMES_WINE_DLL_ARGUMENTS --dlls "${dir}")
    endforeach()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${GAMES_WINE_RUN}" --prefix "${GAMES_WINE_PREFIX}"
        ${GAMES_WINE_DLL_ARGUMENTS})
endif()

# The runtime DLLs come with their symbols (the C++ library is 24 MB with them, 2 MB without); the
# packages get stripped copies.
set(stripped_runtime "")
foreach(dll IN LISTS GAMES_WINDOWS_RUNTIME_DLLS)
    cmake_path(GET dll FILENAME name)
    set(copy "${CMAKE_BINARY_DIR}/runtime/${name}")
    add_custom_command(OUTPUT "${copy}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/runtime"
        COMMAND "${CMAKE_STRIP}" --strip-unneeded -o "${copy}" "${dll}"
        DEPENDS "${dll}"
        COMMENT "Stripping ${name}"
        VERBATIM)
    list(APPEND stripped_runtime "${copy}")
endforeach()
add_custom_target(windows_runtime ALL DEPENDS ${stripped_runtime})

# One set of DLLs beside the five programs; plugins in the folders Qt looks for beside a program.
install(FILES "${GAMES_WINDOWS_QT}/bin/Qt6Core.dll" "${GAMES_WINDOWS_QT}/bin/Qt6Gui.dll"
              "${GAMES_WINDOWS_QT}/bin/Qt6Widgets.dll" ${stripped_runtime}
        DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${GAMES_WINDOWS_QT}/plugins/platforms/qwindows.dll"
        DESTINATION "${CMAKE_INSTALL_BINDIR}/platforms")
install(FILES "${GAMES_WINDOWS_QT}/plugins/styles/qwindowsvistastyle.dll"
        DESTINATION "${CMAKE_INSTALL_BINDIR}/styles")

# games_keep_wine_timer_thread(<target>)
# A Windows program or test of ours keeps Wine's multimedia-timer thread for its whole run, rather
# than paying for a new thread at every short timer (see common/winetimerthread.cpp).
function(games_keep_wine_timer_thread target)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/common/winetimerthread.cpp")
    target_link_libraries(${target} PRIVATE winmm)
endfunction()

# rc_wide_string(<text> <out_var>)
# <text> (UTF-8) as the body of a resource compiler's wide string, every character a four-digit \x
# escape: GNU windres reads its files byte by byte in one code page, so Chinese text reaches it only
# as escapes, and escapes of fixed length cannot run into the characters after them.
function(rc_wide_string text out_var)
    string(HEX "${text}" hex)
    string(LENGTH "${hex}" length)
    set(escaped "")
    set(position 0)
    while(position LESS length)
        string(SUBSTRING "${hex}" ${position} 2 byte)
        math(EXPR lead "0x${byte}")
        if(lead LESS 0x80)
            set(count 1)
            set(code ${lead})
        elseif(lead GREATER_EQUAL 0xE0 AND lead LESS 0xF0)
            set(count 3)
            math(EXPR code "${lead} & 0x0F")
        elseif(lead GREATER_EQUAL 0xC0 AND lead LESS 0xE0)
            set(count 2)
            math(EXPR code "${lead} & 0x1F")
        else()
            message(FATAL_ERROR "rc_wide_string: only characters of the Basic Multilingual Plane: ${text}")
        endif()
        foreach(next RANGE 1 ${count})
            if(next EQUAL count)
                break()
            endif()
            math(EXPR offset "${position} + 2 * ${next}")
            string(SUBSTRING "${hex}" ${offset} 2 byte)
            math(EXPR code "(${code} << 6) | (0x${byte} & 0x3F)")
        endforeach()
        math(EXPR code "${code}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${code}" 2 -1 digits)
        string(LENGTH "${digits}" width)
        while(width LESS 4)
            string(PREPEND digits "0")
            math(EXPR width "${width} + 1")
        endwhile()
        string(APPEND escaped "\\x${digits}")
        math(EXPR position "${position} + 2 * ${count}")
    endwhile()
    set(${out_var} "${escaped}" PARENT_SCOPE)
endfunction()

# rc_string_table(<language id, 4 hex digits> <out_var> COMPANY <maker> DESCRIPTION <one line>
#                 COPYRIGHT <notice> PRODUCT <name> [FILE <program's name>])
# One language's string table of a program's version information, its texts in UTF-8.
function(rc_string_table language out_var)
    cmake_parse_arguments(ARG "" "COMPANY;DESCRIPTION;COPYRIGHT;PRODUCT;FILE" "" ${ARGN})
    set(table "        BLOCK \"${language}04B0\"\n        BEGIN\n")
    foreach(entry "CompanyName;${ARG_COMPANY}" "FileDescription;${ARG_DESCRIPTION}"
                  "FileVersion;${PROJECT_VERSION}" "InternalName;${ARG_FILE}"
                  "LegalCopyright;${ARG_COPYRIGHT}" "OriginalFilename;${ARG_FILE}.exe"
                  "ProductName;${ARG_PRODUCT}" "ProductVersion;${PROJECT_VERSION}")
        list(GET entry 0 name)
        list(GET entry 1 text)
        rc_wide_string("${text}" escaped)
        string(APPEND table "            VALUE \"${name}\", L\"${escaped}\"\n")
    endforeach()
    string(APPEND table "        END")
    set(${out_var} "${table}" PARENT_SCOPE)
endfunction()

# game_windows_program(<target> NAME <title> NAME_ZH <title in zh_TW> NAME_ZH_CN <title in zh_CN>
#                      DESCRIPTION <one line> DESCRIPTION_ZH <in zh_TW> DESCRIPTION_ZH_CN <in zh_CN>
#                      ICON <.ico file made by the build>)
# A GUI program (no console window) that carries its icon and its version information in Traditional
# Chinese, Simplified Chinese and English, each with the maker's name in that language.
function(game_windows_program target)
    cmake_parse_arguments(ARG "" "NAME;NAME_ZH;NAME_ZH_CN;DESCRIPTION;DESCRIPTION_ZH;DESCRIPTION_ZH_CN;ICON"
                          "" ${ARGN})
    rc_string_table(0404 zh_tw COMPANY "${GAMES_DEVELOPER_ZH}" DESCRIPTION "${ARG_DESCRIPTION_ZH}"
        COPYRIGHT "${GAMES_COPYRIGHT_ZH}" PRODUCT "${ARG_NAME_ZH}"
        FILE "${target}")
    rc_string_table(0804 zh_cn COMPANY "${GAMES_DEVELOPER_ZH_CN}" DESCRIPTION "${ARG_DESCRIPTION_ZH_CN}"
        COPYRIGHT "${GAMES_COPYRIGHT_ZH_CN}"
        PRODUCT "${ARG_NAME_ZH_CN}" FILE "${target}")
    rc_string_table(0409 en COMPANY "${GAMES_DEVELOPER}" DESCRIPTION "${ARG_DESCRIPTION}"
        COPYRIGHT "${GAMES_COPYRIGHT}" PRODUCT "${ARG_NAME}"
        FILE "${target}")
    set(GAME_STRING_TABLES "${zh_tw}\n${zh_cn}\n${en}")
    set(GAME_TARGET "${target}")
    set(GAME_ICO "${ARG_ICON}")
    set(rc "${CMAKE_BINARY_DIR}/windows/${target}.rc")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/windows/program.rc.in" "${rc}" @ONLY)
    target_sources(${target} PRIVATE "${rc}")
    set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${ARG_ICON}")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    games_keep_wine_timer_thread(${target})
endfunction()
