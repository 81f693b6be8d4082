# How a folder of sources becomes a target.

# Precompiles `headers` once; targets share the result with lumora_use_pch().
function(lumora_pch name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

function(lumora_use_pch target pch)
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Sets `out` to every .cpp file below the given folders.
function(lumora_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  set(sources "")
  if(patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One layer of src/: the library lumora-<name>.
function(lumora_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;USES;PRIVATE" ${ARGN})
  lumora_sources(sources ${ARG_FOLDERS})
  add_library(lumora-${name} STATIC ${sources} ${ARG_FILES} ${PROJECT_BINARY_DIR}/src/pch-std.cpp)
  list(TRANSFORM ARG_USES PREPEND lumora-)
  target_link_libraries(lumora-${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  lumora_use_pch(lumora-${name} pch-std)
endfunction()

# A program of the given folders.
function(lumora_program name)
  cmake_parse_arguments(ARG "" "PCH" "FOLDERS;FILES;LINKS" ${ARGN})
  lumora_sources(sources ${ARG_FOLDERS})
  if(NOT sources AND NOT ARG_FILES)
    return()
  endif()
  add_executable(${name} ${sources} ${ARG_FILES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  # The error hook's stack traces name the program's own functions from its exported symbols.
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  if(NOT ARG_PCH)
    set(ARG_PCH pch-std)
  endif()
  lumora_use_pch(${name} ${ARG_PCH})
endfunction()

# Makes a program wait for the pictures, the sounds and the list of all resources.
function(lumora_needs_content name)
  foreach(content assets sounds flist)
    if(TARGET ${name} AND TARGET ${content})
      add_dependencies(${name} ${content})
    endif()
  endforeach()
endfunction()
