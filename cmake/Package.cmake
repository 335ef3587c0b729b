# The games' packages. On Linux one Debian package: `cmake --workflow --preset deb` configures a Release
# build for /usr with Debian's layout, builds it and runs `cpack -G DEB`. The Qt libraries in Depends
# come from dpkg-shlibdeps; the font packages the games draw their texts with are added by hand. For
# Windows an installer and a zip of one folder: `cmake --workflow --preset windows`.
# Included after every game, since the Start-menu shortcuts are made from the list of games.
include_guard(GLOBAL)

set(GAMES_MAINTAINER "The small games team <team@smallgames.net>")
set(CPACK_PACKAGE_NAME smallgames)
set(CPACK_PACKAGE_VENDOR "${GAMES_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${GAMES_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five small desktop games in Traditional Chinese")
set(CPACK_PACKAGE_DESCRIPTION "Small desktop games, each a program of its own with its texts in\n\
Traditional Chinese: noughts and crosses for two players, a box-pushing\n\
puzzle in nine levels, a cat race to bet on, a memory game of ten pairs,\n\
and a mine-clearing game in three sizes.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GAMES_HOMEPAGE}")
set(GAMES_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/smallgames")

if(WIN32)
    include(cmake/WindowsPackage.cmake)
    return()
endif()

# Debian wants the copyright file as it is and the changelog compressed, without a time stamp.
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION "${GAMES_DOCDIR}")
set(changelog "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
add_custom_command(OUTPUT "${changelog}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging"
    COMMAND gzip -9n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${changelog}"
    DEPENDS "${CMAKE_SOURCE_DIR}/packaging/changelog"
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS "${changelog}")
install(FILES "${changelog}" DESTINATION "${GAMES_DOCDIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-uming, fonts-arphic-ukai, fonts-dseg, fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
include(CPack)
