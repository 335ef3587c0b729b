# The games' translations. Each game's texts are Traditional Chinese in the source; every language of
# GAMES_LANGUAGES has one Qt Linguist file per game, <game folder>/translations/<game>_<language>.ts,
# compiled into the program's resources, where common/language.cpp finds it. Adding a language is one
# .ts file per game and its name here. Qt's own words (a message box's buttons) come from Qt's
# translation for the same language: Debian's qt6-translations-l10n on Linux, and on Windows the
# same files in a translations folder beside the programs.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/BuildTools.cmake)

set(GAMES_LANGUAGES en zh_CN)

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

# Qt's translations for the original texts (Traditional Chinese) and for each of ours; there is none
# for English, Qt's own language.
set(GAMES_QT_TRANSLATIONS_DIR "/usr/share/qt6/translations" CACHE PATH
    "The folder of the host's qtbase_<language>.qm files, shipped with a Windows build")
set(GAMES_QT_TRANSLATIONS "")
foreach(language zh_TW ${GAMES_LANGUAGES})
    if(NOT language STREQUAL "en")
        list(APPEND GAMES_QT_TRANSLATIONS "${GAMES_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm")
    endif()
endforeach()

# game_translations(<target> <game>)
# Compiles <game>'s translations into <target>'s resources under :/i18n. The target `<target>_lupdate`
# brings the .ts files up to date with the sources of <target> (cmake --build ... --target
# update_translations does it for every game); a test fails while a text has no finished translation
# or a translation is left that no source uses.
function(game_translations target game)
    set(ts_files "")
    foreach(language IN LISTS GAMES_LANGUAGES)
        list(APPEND ts_files "${CMAKE_CURRENT_SOURCE_DIR}/translations/${game}_${language}.ts")
    endforeach()
    qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX /i18n
                        LUPDATE_OPTIONS -locations none -no-obsolete)
    if(BUILD_TESTING AND NOT CMAKE_CROSSCOMPILING)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
        list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
        string(TOLOWER "${game}" label)
        add_test(NAME tst_${label}_translations
            COMMAND ${CMAKE_COMMAND} "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>" "-DINCLUDE=${PROJECT_SOURCE_DIR}"
                    "-DSOURCES=${sources}"
                    "-DTS_FILES=${ts_files}" "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-check"
                    -P "${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake")
        set_tests_properties(tst_${label}_translations PROPERTIES LABELS "${label}" TIMEOUT 120)
    endif()
endfunction()

# On Windows the programs carry Qt's translations: beside the programs in the build, where the games and
# the tests find them, and in the install. The web site serves each language's on its own, with that
# language's faces (web/CMakeLists.txt).
if(WIN32)
    foreach(folder bin tests)
        file(COPY ${GAMES_QT_TRANSLATIONS} DESTINATION "${CMAKE_BINARY_DIR}/${folder}/translations")
    endforeach()
    install(FILES ${GAMES_QT_TRANSLATIONS} DESTINATION "${CMAKE_INSTALL_BINDIR}/translations")
endif()
