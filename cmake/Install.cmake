# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Install rules: the game and its tools, the read-only copy of the data folder that each
# user's own folder is filled from, the menu entry, the icons, the AppStream metainfo
# and the manual pages. `cmake --install build --prefix PREFIX` honours DESTDIR.
include(GNUInstallDirs)

set(VIKTORINA_APP_ID "io.github.viktorina.viktorina")
# The date of this version: the newest release of the metainfo and the manual pages.
set(VIKTORINA_RELEASE_DATE "2026-12-25")
set(VIKTORINA_MAINTAINER "Viktorina developers <viktorina@users.noreply.github.com>")

# The game and every tool of src/tools/.
file(GLOB tool_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/tools/*.cpp)
set(programs viktorina)
foreach(source IN LISTS tool_sources)
  get_filename_component(name ${source} NAME_WE)
  list(APPEND programs ${name})
endforeach()
# They use only system libraries: no search path of their own.
set_target_properties(${programs} PROPERTIES INSTALL_RPATH "")
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The media module, which the game opens the first time it plays a file: private to the
# game, in VIKTORINA_MEDIA_DIR (lib/<multiarch>/viktorina). The game finds it from its own
# folder (src/CMakeLists.txt compiles in the path between the two), so a relocated install
# works.
set_target_properties(viktorina-media PROPERTIES INSTALL_RPATH "")
install(TARGETS viktorina-media LIBRARY DESTINATION ${VIKTORINA_MEDIA_DIR})
# With the prefix ~/.local the installed copy is the user's own data folder itself, so the
# files the game writes back (cmake/PlayedFiles.cmake) are installed only where they are
# missing: installing again never wipes a player's games.
include(${PROJECT_SOURCE_DIR}/cmake/PlayedFiles.cmake)
set(played_excludes)
foreach(played IN LISTS VIKTORINA_PLAYED_FILES)
  string(REPLACE "." "\\." pattern "${played}")
  string(REPLACE "*" ".*" pattern "${pattern}")
  list(APPEND played_excludes REGEX "/data/${pattern}$" EXCLUDE)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/viktorina/data
        ${played_excludes})
install(CODE "set(VIKTORINA_DATA_SOURCE \"${PROJECT_SOURCE_DIR}/data\")
  set(VIKTORINA_DATA_DEST \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/viktorina/data\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallPlayedFiles.cmake\")")

set(desktop ${PROJECT_SOURCE_DIR}/desktop)
install(FILES ${desktop}/${VIKTORINA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${desktop}/icons/${size}/${VIKTORINA_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${desktop}/icons/scalable/${VIKTORINA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${desktop}/${VIKTORINA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/desktop/${VIKTORINA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${VIKTORINA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, in English in man1 and man6 and in Russian under ru/, compressed as
# Debian keeps them; the package's changelog beside its copyright file.
find_program(GZIP gzip REQUIRED)
include(${PROJECT_SOURCE_DIR}/cmake/ManLatinFallback.cmake)
set(man_pages viktorina.6 viktorina-check.1 viktorina-passwd.1 viktorina-questions.1)
# Each generated file as "template|output".
set(generated)
foreach(page IN LISTS man_pages)
  list(APPEND generated "${PROJECT_SOURCE_DIR}/man/${page}.in|${PROJECT_BINARY_DIR}/man/${page}"
                        "${PROJECT_SOURCE_DIR}/man/ru/${page}.in|${PROJECT_BINARY_DIR}/man/ru/${page}")
endforeach()
list(APPEND generated "${desktop}/changelog.in|${PROJECT_BINARY_DIR}/desktop/changelog")
set(compressed)
foreach(pair IN LISTS generated)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 output)
  configure_file(${source} ${output} @ONLY)
  add_custom_command(OUTPUT ${output}.gz
    COMMAND ${GZIP} -9nf -k ${output}
    DEPENDS ${output}
    COMMENT "Compressing ${output}")
  list(APPEND compressed ${output}.gz)
endforeach()
add_custom_target(viktorina_docs ALL DEPENDS ${compressed})
foreach(page IN LISTS man_pages)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  install(FILES ${PROJECT_BINARY_DIR}/man/ru/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man${section})
endforeach()
# The player's guide (in Russian) is the folder's README, beside the guide for authors of
# questions, the licence terms and the changelog.
install(FILES ${desktop}/copyright ${PROJECT_BINARY_DIR}/desktop/changelog.gz
              ${PROJECT_SOURCE_DIR}/docs/question-authors.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/player-guide.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README.md)
# The data files are windows-1251 text, the format the game reads and writes them in; the
# package tells lintian so, with that reason, in its override file.
install(FILES ${desktop}/viktorina.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME viktorina)

# The program that draws the icon files above; scripts/make-icons.sh runs it, and a test
# checks that the committed files are what it draws.
find_package(Qt6 COMPONENTS Svg QUIET)
if(TARGET Qt6::Svg)
  add_executable(viktorina-make-icons
    ${PROJECT_SOURCE_DIR}/scripts/make-icons.cpp ${PROJECT_SOURCE_DIR}/src/app/GameIcon.cpp)
  target_include_directories(viktorina-make-icons PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(viktorina-make-icons PRIVATE Qt6::Gui Qt6::Svg)
  set_target_properties(viktorina-make-icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endif()
