# The project configured and built as a part of another one, tests included: an outer project
# that adds it with add_subdirectory, configured in a fresh folder that is removed afterwards,
# and one small part of it built there: the help's keyword index, which builds the keyword tool
# from the project's sources and runs it on the help project.
#   cmake -DSOURCE=<project> -DWORK=<folder> -DCXX=<compiler> -P subproject.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/outer/CMakeLists.txt" "\
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES CXX)
add_subdirectory(\"${SOURCE}\" vorneta)
")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${WORK}/outer" -B "${WORK}/build" -G Ninja
          -DCMAKE_CXX_COMPILER=${CXX} -DVORNETA_TESTS=ON
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the project does not configure as a subdirectory:\n${output}")
endif()

# Parts that a wrong path drops silently instead of failing: the icons and the help's tests.
file(READ "${WORK}/build/build.ninja" rules)
foreach(target vorneta_makeicons vorneta_help help_tests ui_tests)
  if(NOT rules MATCHES "[/ ]${target}[: ]")
    message(FATAL_ERROR "the project configured as a subdirectory has no ${target}")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} --build "${WORK}/build" --target vorneta_help_keywords
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the project configured as a subdirectory does not build its keyword index:\n${output}")
endif()
file(GLOB_RECURSE index "${WORK}/build/*/help/keywords.h")
if(NOT index)
  message(FATAL_ERROR "the keyword index built as a subdirectory is nowhere in the build folder")
endif()
file(SIZE "${index}" size)
if(size EQUAL 0)
  message(FATAL_ERROR "the keyword index built as a subdirectory is empty: ${index}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "the project configures and builds as a subdirectory")
