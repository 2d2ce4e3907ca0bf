# Builds the core alone for one target, runs its tests there and prints its cases.
#   cmake -DPLATFORM=x86-64|aarch64|wasm -DSOURCE=<project> -DWORK=<build folder> -DCASES=<file> -P run.cmake
cmake_minimum_required(VERSION 3.25)

# -O2 as the ordinary build (GCC 12 warns falsely of overlapping copies in strings at -O3).
set(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G Ninja -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DVORNETA_CORE_ONLY=ON)
set(environment)
if(PLATFORM STREQUAL "x86-64")
  list(APPEND configure -DVORNETA_PORTABLE_INT128=ON)
  set(run)
  set(suffix "")
elseif(PLATFORM STREQUAL "aarch64")
  list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/cmake/aarch64-linux-gnu.cmake)
  set(run qemu-aarch64 -L /usr/aarch64-linux-gnu)
  set(suffix "")
elseif(PLATFORM STREQUAL "wasm")
  # emcc runs node for its JavaScript tools, which find Debian's acorn there; node 20 needs
  # its fetch off for emscripten 3.1.6's output.
  set(environment ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(configure ${environment} emcmake ${configure})
  set(run node --no-experimental-fetch)
  set(suffix ".js")
else()
  message(FATAL_ERROR "unknown target ${PLATFORM}")
endif()

function(step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PLATFORM}: failed (${result}): ${ARGN}")
  endif()
endfunction()

step(${configure})
step(${environment} ${CMAKE_COMMAND} --build ${WORK} --parallel 2 --target core_tests vorneta_cases vorneta_presstime)
# Under node, a few tests leave out what WebAssembly's C library cannot give as references: its
# long double exp is a double's, its printf stops short of thousands of exact digits, and it has
# no Polish locale. Their subjects run in the other tests there, and all of them on x86-64 and
# aarch64.
set(filter "*")
if(PLATFORM STREQUAL "wasm")
  set(filter "*:-ClosedForms.CapacitorChargingSolvesItsEquation:NumberText.FormatParseFormatRoundTrip:NumberText.IndependentOfTheCLibraryLocale:NumberText.EighteenDigitsAcrossTheWholeRangeAsAnExactPrintf:NumberParser.HalfwayTextsRoundToEvenAndEveryDigitCounts")
endif()
step(${run} ${WORK}/tests/core_tests${suffix} --gtest_brief=1 --gtest_filter=${filter})
execute_process(COMMAND ${run} ${WORK}/vorneta_cases${suffix} OUTPUT_FILE ${CASES} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PLATFORM}: the cases tool failed (${result})")
endif()
message(STATUS "${PLATFORM}: core tests passed, cases in ${CASES}")
