# The "fuzz" label: builds fuzz/ with clang (a test that the harness runs depend on),
# then runs every harness for a bounded time on a copy of its seed corpus. Without
# clang the label is empty and says so.
find_program(FUZZ_CLANGXX NAMES clang++ clang++-14)
if(NOT FUZZ_CLANGXX)
  message(STATUS "fuzz: clang++ not found; the fuzz tests are left out")
  return()
endif()

set(FUZZ_SECONDS 30 CACHE STRING "How long each fuzzing harness runs in the fuzz tests")
set(FUZZ_BUILD_DIR "${CMAKE_BINARY_DIR}/fuzz")
get_property(modules GLOBAL PROPERTY GAME_MODULES)
set(archives "")
foreach(m IN LISTS modules)
  list(APPEND archives "$<TARGET_FILE:${m}>")
endforeach()

add_test(NAME fuzz.build
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/fuzz -DBUILD=${FUZZ_BUILD_DIR}
          -DCOMPILER=${FUZZ_CLANGXX} "-DARCHIVES=$<JOIN:${archives},|>"
          -P ${CMAKE_SOURCE_DIR}/fuzz/BuildFuzz.cmake)
set_tests_properties(fuzz.build PROPERTIES LABELS fuzz FIXTURES_SETUP fuzz_harnesses TIMEOUT 600)

foreach(h nrbf profile scene art sound text)
  add_test(NAME fuzz.${h}
    COMMAND ${CMAKE_COMMAND} -DHARNESS=${FUZZ_BUILD_DIR}/fuzz_${h}
            -DCORPUS=${CMAKE_SOURCE_DIR}/fuzz/corpus/${h} -DWORK=${FUZZ_BUILD_DIR}/run_${h}
            -DSECONDS=${FUZZ_SECONDS} -P ${CMAKE_SOURCE_DIR}/fuzz/RunFuzz.cmake)
  set_tests_properties(fuzz.${h} PROPERTIES LABELS fuzz FIXTURES_REQUIRED fuzz_harnesses
                       TIMEOUT 300)
endforeach()
