# Copies the bundled data folder SOURCE to DEST, only what changed: a file is copied when
# DEST lacks it or its source is newer than the copy. A build that changes nothing costs
# one comparison of two file times a file, with no reading or copying.
# A file the game writes back (cmake/PlayedFiles.cmake) is copied only when DEST does not
# have it yet, so a rebuild never wipes a player's data.
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
include(${CMAKE_CURRENT_LIST_DIR}/PlayedFiles.cmake)
set(kept_patterns)
foreach(played IN LISTS VIKTORINA_PLAYED_FILES)
  string(REPLACE "." "\\." pattern "${played}")
  string(REPLACE "*" ".*" pattern "${pattern}")
  list(APPEND kept_patterns "^${pattern}$")
endforeach()
foreach(rel IN LISTS files)
  set(target "${DEST}/${rel}")
  # True also when the copy is missing.
  if(NOT "${SOURCE}/${rel}" IS_NEWER_THAN "${target}")
    continue()
  endif()
  set(kept FALSE)
  foreach(pattern IN LISTS kept_patterns)
    if(rel MATCHES "${pattern}")
      set(kept TRUE)
    endif()
  endforeach()
  if(kept AND EXISTS "${target}")
    continue()
  endif()
  get_filename_component(dir "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}/${rel}" "${target}" ONLY_IF_DIFFERENT)
  # A source touched without a change is left as it was by the copy; the copy's new time
  # keeps the next build from comparing the two again.
  file(TOUCH_NOCREATE "${target}")
endforeach()
