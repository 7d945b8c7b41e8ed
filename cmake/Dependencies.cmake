find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)

find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(yaml-cpp REQUIRED)

# The props come from npm, not from Debian.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/node_modules/@iconify-json/fluent-emoji-flat/icons.json)
  message(FATAL_ERROR "The props are not installed: run `npm ci` in ${CMAKE_SOURCE_DIR} "
                      "(./check and ./play do it for you), then configure again.")
endif()
