# The core links no Qt, not even through another library: the core's test program, which links
# the core alone, loads no Qt library. The configure stops a core that names Qt among its
# libraries; this catches Qt that comes in through a library that links it in turn.
#   cmake -DBINARY=<core test program> -P coreisqtfree.cmake
cmake_minimum_required(VERSION 3.25)

find_program(LDD ldd REQUIRED)
execute_process(COMMAND ${LDD} "${BINARY}" RESULT_VARIABLE result OUTPUT_VARIABLE libraries ERROR_VARIABLE libraries)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd cannot list the libraries of ${BINARY}:\n${libraries}")
endif()
string(REGEX MATCHALL "libQt[^ \t\n]*" qt "${libraries}")
if(qt)
  list(REMOVE_DUPLICATES qt)
  message(FATAL_ERROR "${BINARY} loads Qt (${qt}); the core must link no Qt:\n${libraries}")
endif()
message(STATUS "${BINARY} loads no Qt")
