# Compiler, linker and cache settings shared by every target.

set(VELMORA_GAME_OPTIMISATION "-O2" CACHE STRING "Optimisation of the game's code; the engine is always optimised")
set(VELMORA_SANITIZERS "" CACHE STRING "Value of -fsanitize, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pipe -g1 -fno-math-errno
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
# GCC 12 reports these falsely inside the standard library once it has been inlined.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

if(VELMORA_SANITIZERS)
  set(VELMORA_ENGINE_OPTIMISATION -O1)
  add_compile_options(-fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELMORA_SANITIZERS})
else()
  set(VELMORA_ENGINE_OPTIMISATION -O2)
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment on pages of its own: otherwise mold 1.10 may begin the span that is made read-only after relocation,
  # at an empty thread-local section, on the page before the writable segment, which the loader cannot protect, and
  # the program then fails to start ("cannot apply additional memory protection after relocation").
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
