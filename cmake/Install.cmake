# Install rules: the game and its tools, the read-only copy of the data folder that each
# user's own folder is filled from, the menu entry, the icons, the AppStream metainfo
# and the manual pages. `cmake --install build --prefix PREFIX` honours DESTDIR.
include(GNUInstallDirs)

set(VIKTORINA_APP_ID "io.github.viktorina.Viktorina")
set(VIKTORINA_RELEASE_DATE "2026-12-22")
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

# The manual pages, in Russian, compressed as Debian keeps them; the package's
# changelog beside its copyright file.
find_program(GZIP gzip REQUIRED)
set(man_pages viktorina.6 viktorina-check.1 viktorina-passwd.1 viktorina-questions.1)
set(compressed)
foreach(page IN LISTS man_pages ITEMS changelog)
  if(page STREQUAL "changelog")
    set(source ${desktop}/changelog.in)
    set(dir ${PROJECT_BINARY_DIR}/desktop)
  else()
    set(source ${PROJECT_SOURCE_DIR}/man/${page}.in)
    set(dir ${PROJECT_BINARY_DIR}/man)
  endif()
  configure_file(${source} ${dir}/${page} @ONLY)
  add_custom_command(OUTPUT ${dir}/${page}.gz
    COMMAND ${GZIP} -9nf -k ${dir}/${page}
    DEPENDS ${dir}/${page}
    COMMENT "Compressing ${page}")
  list(APPEND compressed ${dir}/${page}.gz)
endforeach()
add_custom_target(viktorina_docs ALL DEPENDS ${compressed})
foreach(page IN LISTS man_pages)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man${section})
endforeach()
install(FILES ${desktop}/copyright ${PROJECT_BINARY_DIR}/desktop/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
