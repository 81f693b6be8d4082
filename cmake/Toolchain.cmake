# Compiler, linker and cache settings shared by every target.

option(LUMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LUMORA_FUZZ "Build with Clang's fuzzing hooks too, for the libFuzzer target that calls the models" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave most members of an options struct at their defaults on purpose. Fused multiply-add
# is off because prices and number texts must come out the same on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# The fuzzing build is Clang's, which warns where GCC, the compiler of record, does not.
if(NOT LUMORA_FUZZ)
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # With optimisation on, GCC 12 raises these falsely inside std::string, std::optional and std::vector.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread -Wno-free-nonheap-object)
endif()

if(LUMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer-hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/../tools/SanitizerHooks.cpp)
  link_libraries(sanitizer-hooks)
endif()

if(LUMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
    include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/clang14)
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these two concessions ccache gives up on precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
