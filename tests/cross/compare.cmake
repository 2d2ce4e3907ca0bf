# The cases as printed on the three targets: the same bytes.
#   cmake -DWORK=<cross folder> -P compare.cmake
cmake_minimum_required(VERSION 3.25)
file(SIZE ${WORK}/cases-x86-64.txt size)
if(size EQUAL 0)
  message(FATAL_ERROR "no cases printed on x86-64")
endif()
foreach(target aarch64 wasm)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/cases-x86-64.txt ${WORK}/cases-${target}.txt
                  RESULT_VARIABLE different)
  if(different)
    execute_process(COMMAND diff ${WORK}/cases-x86-64.txt ${WORK}/cases-${target}.txt OUTPUT_VARIABLE lines)
    string(SUBSTRING "${lines}" 0 4000 lines)
    message(FATAL_ERROR "x86-64 and ${target} print different cases:\n${lines}")
  endif()
endforeach()
message(STATUS "x86-64, aarch64 and wasm print the same ${size} bytes of cases")
