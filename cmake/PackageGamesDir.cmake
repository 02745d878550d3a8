# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on its staging folder before it makes the Debian package: moves the game
# and its tools from usr/bin to usr/games, where Debian keeps a game's programs.
# They find the installed data from there just as from bin/, since both lie beside share/.
file(GLOB_RECURSE games LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/viktorina")
list(FILTER games INCLUDE REGEX "/bin/viktorina$")
if(NOT games)
  message(FATAL_ERROR "the game is not in the package's staging folder ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(game IN LISTS games)
  get_filename_component(bin "${game}" DIRECTORY)
  get_filename_component(prefix "${bin}" DIRECTORY)
  file(RENAME "${bin}" "${prefix}/games")
endforeach()
