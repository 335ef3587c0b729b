# cmake -DTOOL=<command line of the picture tool> -DFOLDER=<folder> -P picturetoolpath.cmake
# Runs the tool under the C locale with <folder>/3.bmp and fails unless that file is then there.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(ENV{LC_ALL} C)
execute_process(COMMAND ${TOOL} "${FOLDER}/3.bmp" RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${FOLDER}/3.bmp")
    message(FATAL_ERROR "the picture tool (status ${status}) did not write ${FOLDER}/3.bmp")
endif()
file(REMOVE_RECURSE "${FOLDER}")
