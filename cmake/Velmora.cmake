# The few functions from which every folder's CMakeLists.txt is written. Sources are found by folder.

include(GoogleTest)

# Code is compiled in one of three flavours, each with its own optimisation and precompiled header.
function(_velmora_flavour flavour optimisation)
  set(anchor ${CMAKE_BINARY_DIR}/pch_${flavour}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "")
  add_library(pch_${flavour} OBJECT ${anchor})
  target_compile_options(pch_${flavour} PRIVATE ${optimisation})
  target_precompile_headers(pch_${flavour} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  set_property(GLOBAL PROPERTY VELMORA_OPTIMISATION_${flavour} ${optimisation})
endfunction()
_velmora_flavour(engine ${VELMORA_ENGINE_OPTIMISATION})
_velmora_flavour(game ${VELMORA_GAME_OPTIMISATION})
_velmora_flavour(test -O0 <gtest/gtest.h> <gmock/gmock.h>)

function(_velmora_compile target flavour)
  get_property(optimisation GLOBAL PROPERTY VELMORA_OPTIMISATION_${flavour})
  target_compile_options(${target} PRIVATE ${optimisation})
  target_precompile_headers(${target} REUSE_FROM pch_${flavour})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  if(flavour STREQUAL test)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  endif()
endfunction()

# The sources under a folder, less main.cpp and the sub-folders that are targets of their own.
function(_velmora_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB nested ${folder}/*/CMakeLists.txt)
  foreach(list_file ${nested})
    get_filename_component(nested_folder ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${nested_folder}/")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(velmora_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${lists})
    get_filename_component(folder ${list_file} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# velmora_library(<name> [FLAVOUR engine|game|test] [USES <library>...])
# The current folder as the library <name>. The tests in the folder that mirrors it become test_<name>.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "FLAVOUR" "USES;TESTS_USE" ${ARGN})
  if(NOT ARG_FLAVOUR)
    set(ARG_FLAVOUR engine)
  endif()
  _velmora_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/pch_${ARG_FLAVOUR}.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  _velmora_compile(${name} ${ARG_FLAVOUR})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${name})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" folder ${folder})
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(tests)
    velmora_tests(${name} SOURCES ${tests} USES ${name} ${ARG_TESTS_USE})
  endif()
endfunction()

# A folder of the game. It links the library just below it in VELMORA_GAME_ORDER (src/CMakeLists.txt), and so every
# library below that, and may include only those; the lowest links the engine and the catalogues. `game` is them all.
function(velmora_game_library name)
  list(FIND VELMORA_GAME_ORDER ${name} index)
  if(index LESS 0)
    message(FATAL_ERROR "${name} has no place in VELMORA_GAME_ORDER")
  elseif(index EQUAL 0)
    set(below game_base)
  else()
    math(EXPR index "${index} - 1")
    list(GET VELMORA_GAME_ORDER ${index} below)
  endif()
  velmora_library(${name} FLAVOUR game USES ${below} ${ARGN} TESTS_USE test_support)
  target_link_libraries(game INTERFACE ${name})
endfunction()

# velmora_program(<name> USES <library>...): the current folder's main.cpp as build/bin/<name>.
function(velmora_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} main.cpp)
  _velmora_compile(${name} game)
  target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# velmora_tests(<name> SOURCES <file>... USES <library>...): build/bin/test_<name>; CTest runs each test in a process.
function(velmora_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  _velmora_compile(test_${name} test)
  target_link_libraries(test_${name} PRIVATE ${ARG_USES} gtest_main ext::gtest)
  add_dependencies(test_${name} copied_assets)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Adds the test that a library includes only its own folder and the folders of the libraries that it links.
function(velmora_check_layers)
  get_property(libraries GLOBAL PROPERTY VELMORA_LIBRARIES)
  set(table "")
  foreach(library ${libraries})
    get_target_property(folder ${library} SOURCE_DIR)
    set(reached ${library})
    set(open ${library})
    while(open)
      list(POP_FRONT open next)
      get_target_property(links ${next} INTERFACE_LINK_LIBRARIES)
      foreach(link ${links})
        if(TARGET ${link} AND NOT link IN_LIST reached)
          list(APPEND reached ${link})
          list(APPEND open ${link})
        endif()
      endforeach()
    endwhile()
    string(APPEND table "set(folder_${library} ${folder})\nset(uses_${library} ${reached})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.cmake CONTENT "set(libraries ${libraries})\n${table}")
  add_test(NAME Layers.IncludeOnlyWhatTheyLink
           COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTABLE=${CMAKE_BINARY_DIR}/layers.cmake
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
