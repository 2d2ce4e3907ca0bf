# Three targets, one set of answers. The core is built three more times, each alone without Qt:
#   x86-64    natively, with the portable 128-bit integer, so that its tests cover it too;
#   aarch64   with Debian's cross compiler, run under qemu-user;
#   wasm      with Debian's emscripten, run under node.
# Each runs the core's tests and prints its cases (tools/cases.cpp); the three printouts must
# be the same bytes.
set(cross_work ${CMAKE_BINARY_DIR}/cross)
foreach(target x86-64 aarch64 wasm)
  add_test(NAME cross.${target}
    COMMAND ${CMAKE_COMMAND} -DPLATFORM=${target} -DSOURCE=${PROJECT_SOURCE_DIR} -DWORK=${cross_work}/${target}
            -DCASES=${cross_work}/cases-${target}.txt -P ${CMAKE_CURRENT_LIST_DIR}/run.cmake)
  # a build of its own on both cores: counted as two, so that ctest runs nothing beside it
  set_tests_properties(cross.${target} PROPERTIES TIMEOUT 1800 PROCESSORS 2 FIXTURES_SETUP cross.${target})
endforeach()
add_test(NAME cross.same_answers
  COMMAND ${CMAKE_COMMAND} -DWORK=${cross_work} -P ${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
set_tests_properties(cross.same_answers PROPERTIES FIXTURES_REQUIRED "cross.x86-64;cross.aarch64;cross.wasm")
