# The language, warnings and code generation that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC below 13 destroys the temporaries of a co_await expression twice. Use a preset, which picks Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The programs sit side by side, with the assets beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)

# Fused multiply-adds would let a run differ from one processor to the next.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Lets ccache reuse precompiled headers.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # libstdc++ 12 builds std::stable_sort on a function that it has deprecated itself, and Clang 19 reports that.
  add_compile_options(-Wno-deprecated-declarations)
endif()

set(PURRBIT_SANITIZERS "" CACHE STRING "The sanitizers to build with, separated by commas")
if(PURRBIT_SANITIZERS)
  add_compile_options(-fsanitize=${PURRBIT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PURRBIT_SANITIZERS})
endif()
