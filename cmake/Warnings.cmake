# The compiler warnings of every target the project itself builds, set on each target rather than on
# its folders, so a target added anywhere (a game, a tool, a test, a fuzzer) gets the same and nothing
# else does; CMAKE_COMPILE_WARNING_AS_ERROR, which the presets set, makes them errors. Called once,
# after every folder has made its targets.
include_guard(GLOBAL)

function(games_set_warnings directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
            target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        games_set_warnings("${subdirectory}")
    endforeach()
endfunction()
