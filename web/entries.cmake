# The games the game folders define, as entries of one program: each game's own main.cpp is compiled
# under the name web_main_<program>, as SDL renames main, and games.cpp lists them by name. Sets
# game_lines (the games' list), game_targets, entry_targets and games_source.
get_property(game_lines GLOBAL PROPERTY GAMES_DESKTOP_LIST)
set(entry_targets "")
set(entry_declarations "")
set(entry_rows "")
set(game_targets "")
foreach(line IN LISTS game_lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 program)
    list(GET fields 1 id)
    list(APPEND game_targets ${program})
    string(MAKE_C_IDENTIFIER "web_main_${program}" entry)
    get_target_property(sources ${program} SOURCES)
    get_target_property(source_dir ${program} SOURCE_DIR)
    get_target_property(libraries ${program} LINK_LIBRARIES)
    set(own_sources "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
        if(source MATCHES "\\.cpp$" AND EXISTS "${source}")
            list(APPEND own_sources "${source}")
        endif()
    endforeach()
    add_library(${entry} OBJECT ${own_sources})
    target_compile_definitions(${entry} PRIVATE main=${entry})
    target_link_libraries(${entry} PRIVATE ${libraries})
    if(EMSCRIPTEN)
        # Only the module is built for the web, not each game's program.
        set_target_properties(${program} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    string(APPEND entry_declarations "int ${entry}(int argc, char *argv[]);\n")
    string(APPEND entry_rows "    {\"${program}\", \"${id}\", ${entry}},\n")
    list(APPEND entry_targets ${entry})
endforeach()
set(games_source "${CMAKE_CURRENT_BINARY_DIR}/games.cpp")
file(CONFIGURE OUTPUT "${games_source}" CONTENT [[
// Made by the build: every game's entry, by its program's name.
#include "web/games.h"

@entry_declarations@
namespace web {
const std::vector<GameEntry> &games()
{
    static const std::vector<GameEntry> entries{
@entry_rows@    };
    return entries;
}
} // namespace web
]] @ONLY)

