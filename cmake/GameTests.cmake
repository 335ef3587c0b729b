# add_game_test(<game> <concern> [RULES] SOURCES <files...> LIBRARIES <targets...> [SCALES <factors...>])
# One Qt Test program, tst_<game>_<concern>, is one CTest test of that name labelled <game> (the game's
# label, or `common`), run on the offscreen platform with the test doubles linked in. A RULES test
# gets only the doubles that need no GUI and is held to games_require_no_gui, so it runs without a
# QApplication. With SCALES the program runs once at each scale factor, the first under the test's own
# name and each other as tst_<game>_<concern>_scale<factor>.
# In a Windows build every test also carries the label "windows"; cross-built, it runs under Wine.

function(add_game_test game concern)
    cmake_parse_arguments(ARG "RULES" "" "SOURCES;LIBRARIES;SCALES" ${ARGN})
    set(name tst_${game}_${concern})
    qt_add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_RULES)
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} common_rules_testing Qt6::Test)
        games_require_no_gui(${name})
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} common_testing Qt6::Test)
    endif()
    set(labels ${game})
    if(WIN32)
        list(APPEND labels windows)
        games_keep_wine_timer_thread(${name})
    endif()
    if(NOT ARG_SCALES)
        set(ARG_SCALES 1)
    endif()
    list(GET ARG_SCALES 0 first_scale)
    foreach(scale IN LISTS ARG_SCALES)
        set(test ${name})
        if(NOT scale STREQUAL first_scale)
            string(REPLACE "." "_" suffix "${scale}")
            set(test ${name}_scale${suffix})
        endif()
        add_test(NAME ${test} COMMAND ${name})
        set_tests_properties(${test} PROPERTIES
            LABELS "${labels}"
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}"
            TIMEOUT 180)
    endforeach()
endfunction()

# game_test_path(<variable> <path>)
# <path>, a file of the build or source tree, as a test program names it. Cross-built for Windows the
# programs run under Wine, where a path from the root lies on the current drive, which a test may
# change; the host's files are on drive Z: whatever the current one.
function(game_test_path variable path)
    if(WIN32 AND CMAKE_HOST_UNIX)
        set(path "Z:${path}")
    endif()
    set(${variable} "${path}" PARENT_SCOPE)
endfunction()

# add_game_wine_test(<game> <concern> DPIS <dpi...> [SCREEN <WxH>] [WORK_AREA <WxH>])
# Cross-built for Windows, tst_<game>_<concern> runs once more under Wine with Qt's Windows platform at
# each DPI (cmake/windows/at-each-dpi), as tst_<game>_<concern>_wine: with SCREEN on real windows of an
# X server of that size, and with WORK_AREA the screen's work area only that large.
function(add_game_wine_test game concern)
    cmake_parse_arguments(ARG "" "SCREEN;WORK_AREA" "DPIS" ${ARGN})
    if(NOT (CMAKE_CROSSCOMPILING AND GAMES_WINE_RUN))
        return()
    endif()
    set(screen "")
    if(ARG_SCREEN)
        list(APPEND screen --screen ${ARG_SCREEN})
    endif()
    if(ARG_WORK_AREA)
        list(APPEND screen --work-area ${ARG_WORK_AREA})
    endif()
    set(name tst_${game}_${concern})
    list(JOIN ARG_DPIS " " dpis)
    add_test(NAME ${name}_wine
        COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/windows/at-each-dpi ${screen}
            "${CMAKE_CURRENT_BINARY_DIR}/${concern}" "${dpis}" "${GAMES_WINE_RUN}" ${GAMES_WINE_DLL_ARGUMENTS}
            $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_wine PROPERTIES LABELS "windows;${game}" TIMEOUT 300 RUN_SERIAL TRUE)
endfunction()
