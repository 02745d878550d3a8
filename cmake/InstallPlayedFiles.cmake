# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Part of the install: installs each file the game writes back (cmake/PlayedFiles.cmake)
# from VIKTORINA_DATA_SOURCE into VIKTORINA_DATA_DEST only when it is not there yet, so a
# player's games in an installed data folder survive installing again.
include(${CMAKE_CURRENT_LIST_DIR}/PlayedFiles.cmake)
foreach(played IN LISTS VIKTORINA_PLAYED_FILES)
  file(GLOB_RECURSE files RELATIVE "${VIKTORINA_DATA_SOURCE}" "${VIKTORINA_DATA_SOURCE}/${played}")
  foreach(file IN LISTS files)
    if(EXISTS "$ENV{DESTDIR}${VIKTORINA_DATA_DEST}/${file}")
      message(STATUS "Kept: $ENV{DESTDIR}${VIKTORINA_DATA_DEST}/${file}")
      continue()
    endif()
    get_filename_component(folder "${VIKTORINA_DATA_DEST}/${file}" DIRECTORY)
    file(INSTALL "${VIKTORINA_DATA_SOURCE}/${file}" DESTINATION "${folder}")
  endforeach()
endforeach()
