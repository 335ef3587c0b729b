# games_add_build_tool(<name> SOURCES <files…> LIBRARIES <targets…>)
# A program the build runs to make its files (the icons, the mine picture), in the build's tools
# folder. Built for the web, the build's own programs cannot run, so the tool is the one the host
# build beside it makes (web/CMakeLists.txt): an imported program of the same name, which every
# custom command names as before.
include_guard(GLOBAL)

# The host build is made beside the web build, or is an existing host build of this source with the
# web's host tools on (GAMES_WEB_HOST_TOOLS), such as scripts/test's dev build, which spares building
# every game for the host a second time.
if(EMSCRIPTEN)
    set(GAMES_WEB_HOST_BUILD "" CACHE PATH
        "A host build of this source with GAMES_WEB_HOST_TOOLS on, whose tools the web build runs (empty: its own)")
endif()
if(GAMES_WEB_HOST_BUILD)
    load_cache("${GAMES_WEB_HOST_BUILD}" READ_WITH_PREFIX host_ GAMES_WEB_HOST_TOOLS)
    if(NOT host_GAMES_WEB_HOST_TOOLS)
        message(FATAL_ERROR "${GAMES_WEB_HOST_BUILD} is no host build with GAMES_WEB_HOST_TOOLS on")
    endif()
    set(GAMES_HOST_TOOLS_DIR "${GAMES_WEB_HOST_BUILD}")
else()
    set(GAMES_HOST_TOOLS_DIR "${CMAKE_BINARY_DIR}/host-tools")
endif()

function(games_add_build_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    if(EMSCRIPTEN)
        add_executable(${name} IMPORTED GLOBAL)
        set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${GAMES_HOST_TOOLS_DIR}/tools/${name}")
        set_property(GLOBAL APPEND PROPERTY GAMES_HOST_TOOLS ${name})
        return()
    endif()
    qt_add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()

# games_add_web_data(<file of the build> AS <path in the page's file system> [TARGET <target making it>])
# A data file a game reads, packed with the web module at the path the game looks for it; the games
# run in /play there, as a desktop build's programs run in its bin folder.
function(games_add_web_data file)
    cmake_parse_arguments(ARG "" "AS;TARGET" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY GAMES_WEB_DATA "${file}@${ARG_AS}")
    if(ARG_TARGET)
        set_property(GLOBAL APPEND PROPERTY GAMES_WEB_DATA_TARGETS ${ARG_TARGET})
    endif()
endfunction()
