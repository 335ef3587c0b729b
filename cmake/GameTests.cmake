# add_game_test(<game> <concern> [RULES] SOURCES <files...> LIBRARIES <targets...>)
# One Qt Test program, tst_<game>_<concern>, is one CTest test of that name labelled <game> (the game's
# label, or `common`), run on the offscreen platform with the test doubles linked in. A RULES test
# gets only the doubles that need no GUI and is held to games_require_no_gui, so it runs without a
# QApplication.
# In a Windows build every test also carries the label "windows"; cross-built, it runs under Wine.

function(add_game_test game concern)
    cmake_parse_arguments(ARG "RULES" "" "SOURCES;LIBRARIES" ${ARGN})
    set(name tst_${game}_${concern})
    qt_add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_RULES)
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} common_rules_testing Qt6::Test)
        games_require_no_gui(${name})
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} common_testing Qt6::Test)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(labels ${game})
    if(WIN32)
        list(APPEND labels windows)
        games_keep_wine_timer_thread(${name})
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${labels}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1"
        TIMEOUT 180)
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
