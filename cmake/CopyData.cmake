# Copies the bundled data folder SOURCE to DEST.
# A file the game writes (players, results, saved game, protocol, position, passwords)
# is copied only when DEST does not have it yet, so a rebuild never wipes a player's data.
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
set(kept_patterns
  "^users/"
  "^top/best\\.bt$"
  "^save/save\\.bt$"
  "^system/protocol\\.bt$"
  "^system/position/pos\\.bt$"
  "^system/pass/")
foreach(rel IN LISTS files)
  set(kept FALSE)
  foreach(pattern IN LISTS kept_patterns)
    if(rel MATCHES "${pattern}")
      set(kept TRUE)
    endif()
  endforeach()
  set(target "${DEST}/${rel}")
  if(kept AND EXISTS "${target}")
    continue()
  endif()
  get_filename_component(dir "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}/${rel}" "${target}" ONLY_IF_DIFFERENT)
endforeach()
