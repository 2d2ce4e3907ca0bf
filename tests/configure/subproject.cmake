# The project configured as a part of another one, tests included: an outer project that adds
# it with add_subdirectory, configured (not built) in a fresh folder that is removed afterwards.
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
file(REMOVE_RECURSE "${WORK}")
message(STATUS "the project configures as a subdirectory")
