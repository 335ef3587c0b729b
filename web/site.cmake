# The static site in GAMES_WEB_SITE, made by makesite.py from a description of the build's files: the
# index, one page per game, the module with its packed data, each language's faces and Qt's
# translation, the pages' script and style, the service worker and a web app manifest per language,
# the files the pages fetch named by a hash of their content, each that compresses with its brotli and
# gzip copies beside it. Any static web server can serve the folder as it is.
execute_process(COMMAND /usr/bin/python3 -c "import brotli" RESULT_VARIABLE brotli_missing
                OUTPUT_QUIET ERROR_QUIET)
if(brotli_missing)
    message(FATAL_ERROR "The site's brotli copies need Debian's python3-brotli: run scripts/setup web")
endif()

# `value` as a JSON string.
function(json_string value out_var)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out_var} "\"${value}\"" PARENT_SCOPE)
endfunction()

set(site_sources "${CMAKE_CURRENT_SOURCE_DIR}/site")
set(site_inputs "")
set(site_input_targets "")

# Each game: its desktop entry, which names it in every language, and its icons.
set(games_json "")
foreach(line IN LISTS game_lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 program)
    list(GET fields 1 game_id)
    set(entry "${CMAKE_BINARY_DIR}/desktop/${game_id}.desktop")
    json_string("${program}" program_json)
    json_string("${entry}" entry_json)
    set(icons_json "")
    foreach(size 64 128)
        game_icon_file("${game_id}" ${size} icon)
        json_string("${icon}" icon_json)
        list(APPEND icons_json "\"${size}\": ${icon_json}")
        list(APPEND site_inputs "${icon}")
    endforeach()
    list(JOIN icons_json ", " icons_json)
    list(APPEND games_json "{\"program\": ${program_json}, \"desktop\": ${entry_json}, \"icons\": {${icons_json}}}")
    list(APPEND site_inputs "${entry}")
    list(APPEND site_input_targets ${program}_icons)
endforeach()
list(JOIN games_json ",\n    " games_json)

# The site's own icon, for the manifest: the first game's, drawn by its icon tool at the sizes an
# installed web app asks for.
list(GET game_lines 0 site_icon_line)
string(REPLACE "\t" ";" site_icon_fields "${site_icon_line}")
list(GET site_icon_fields 0 site_icon_program)
list(GET site_icon_fields 1 site_icon_id)
set(site_icon_root "${CMAKE_CURRENT_BINARY_DIR}/site-icons")
set(site_icons "")
set(site_icons_json "")
foreach(size 192 512)
    set(icon "${site_icon_root}/${size}x${size}/apps/${site_icon_id}.png")
    json_string("${icon}" icon_json)
    list(APPEND site_icons "${icon}")
    list(APPEND site_icons_json "\"${size}\": ${icon_json}")
endforeach()
list(JOIN site_icons_json ", " site_icons_json)
set(site_icon_tool "${GAMES_HOST_TOOLS_DIR}/tools/${site_icon_program}_makeicon")
add_custom_command(OUTPUT ${site_icons}
    COMMAND "${site_icon_tool}" "${site_icon_root}" "${site_icon_id}" 192 512
    DEPENDS "${site_icon_tool}" games_host_tools
    COMMENT "Drawing the site's icons"
    VERBATIM)
list(APPEND site_inputs ${site_icons})

# Each language's files: the module's file system path each is written to, and where the build has it.
set(languages_json "")
foreach(language IN LISTS web_languages)
    string(REGEX REPLACE "=.*$" "" page_language "${language}")
    string(MAKE_C_IDENTIFIER "${page_language}" language_id)
    set(files_json "")
    foreach(pair IN LISTS language_files_${language_id})
        string(REGEX REPLACE "^([^=]*)=(.*)$" "\\1;\\2" parts "${pair}")
        list(GET parts 0 module_path)
        list(GET parts 1 file)
        json_string("${module_path}" path_json)
        json_string("${file}" file_json)
        list(APPEND files_json "{\"path\": ${path_json}, \"file\": ${file_json}}")
        list(APPEND site_inputs "${file}")
    endforeach()
    list(JOIN files_json ", " files_json)
    json_string("${page_language}" language_json)
    list(APPEND languages_json "${language_json}: [${files_json}]")
endforeach()
list(JOIN languages_json ",\n    " languages_json)

set(module_json "")
foreach(part js wasm data)
    list(APPEND module_json "\"${part}\": \"$<TARGET_FILE_DIR:${module}>/${module}.${part}\"")
endforeach()
list(JOIN module_json ", " module_json)

json_string("${site_sources}" sources_json)
set(site_description "${CMAKE_CURRENT_BINARY_DIR}/site.json")
file(GENERATE OUTPUT "${site_description}" CONTENT "{
  \"sources\": ${sources_json},
  \"module\": {${module_json}},
  \"games\": [
    ${games_json}
  ],
  \"siteIcons\": {${site_icons_json}},
  \"languages\": {
    ${languages_json}
  }
}
")

file(GLOB site_source_files CONFIGURE_DEPENDS "${site_sources}/*")
set(site_stamp "${CMAKE_CURRENT_BINARY_DIR}/site.stamp")
add_custom_command(OUTPUT "${site_stamp}"
    COMMAND /usr/bin/python3 "${CMAKE_CURRENT_SOURCE_DIR}/makesite.py" "${site_description}" "${GAMES_WEB_SITE}"
            "${CMAKE_CURRENT_BINARY_DIR}/site-files.txt"
    COMMAND ${CMAKE_COMMAND} -E touch "${site_stamp}"
    DEPENDS makesite.py "${site_description}" ${site_source_files} ${site_inputs} ${module} ${site_input_targets}
    COMMENT "Making the site in ${GAMES_WEB_SITE}"
    VERBATIM)
add_custom_target(web_site ALL DEPENDS "${site_stamp}")
