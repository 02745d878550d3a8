# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in the build folder makes viktorina_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME viktorina)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VIKTORINA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VIKTORINA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time and dpkg-shlibdeps cannot see: the window system
# plugin of Qt, Qt's own Russian translation (the "Да", "Нет", "Отмена" of the message
# and input boxes), the GStreamer plugins that play the splash video (MJPEG in AVI) and
# the music (Vorbis in Ogg), and the fonts the windows are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation2, fonts-dejavu-core")
# Qt's Wayland platform plugin: without it the game runs on Xwayland in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game with a Russian interface")
# CPack puts the summary above this and indents every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Viktorina Erudit is a desktop quiz for one player, in Russian: one
multiple-choice question per level, a countdown for each answer, three
lifelines (fifty-fifty, phone a friend, audience poll), a best-results
table and a saved game.

Each user's players, results and saved game are kept in that user's own
folder, ~/.local/share/viktorina/data. The package also holds three
tools: viktorina-check, which checks a hand-edited data folder,
viktorina-passwd, which changes the reserved players' passwords, and
viktorina-questions, which moves the questions into a spreadsheet
table (CSV) and adds the questions of such a table back.")
# Debian keeps a game's programs in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageGamesDir.cmake)
include(CPack)
