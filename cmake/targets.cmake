# Sources are found by folder, so adding a file needs no change to the build.

function(purrbit_find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every source includes, and any given after the target.
function(purrbit_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# A static library of all the sources below the current folder.
function(purrbit_add_layer name)
  purrbit_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  purrbit_precompile(${name})
endfunction()

# A library of the sources below the current folder, and a program of that and the folder's main.cpp.
function(purrbit_add_program program library)
  purrbit_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${library} STATIC ${sources})
  purrbit_precompile(${library})
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${library})
  add_dependencies(${program} assets)
endfunction()
