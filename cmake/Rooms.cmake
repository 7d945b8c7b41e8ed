# What every file sees: the include root, the small libraries and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR})
target_link_libraries(common INTERFACE fmt::fmt glm::glm)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# These libraries' flags would add a definition that the precompiled header was not made with.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")

# ww_library(name [EXCEPT regex] [USES targets...])
# All sources below the current folder. They are linked as plain objects, because a component that
# only templates name is reached through its registration alone, which an archive would drop.
function(ww_library name)
  cmake_parse_arguments(ARG "" "EXCEPT" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE common ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A library that is part of the game, and so of every program.
function(ww_room name)
  ww_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY WW_ROOMS ${name})
endfunction()

# ww_program(name SOURCES files... [USES targets...])
function(ww_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  get_property(rooms GLOBAL PROPERTY WW_ROOMS)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE common ${rooms} ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
