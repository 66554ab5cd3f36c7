# Included by the main build: registers the fuzz targets of the clang sub-build
# (ExternalProject lumvek_fuzz, part of ALL) as ctest tests. Each test makes
# fresh seed documents, copies them into a corpus folder under the build folder
# (so the source tree never changes) and runs a fixed number of inputs; any
# crash, sanitizer report, leak or timeout fails the test. Tests that generate
# their seeds each get a folder of their own: ctest runs them at the same time.
set(LUMVEK_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz test tries")

add_test(NAME fuzz_document
  COMMAND ${CMAKE_COMMAND}
          -DSEED_TOOL=$<TARGET_FILE:lumvek-make-seeds>
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_document
          -DSEEDS=${CMAKE_BINARY_DIR}/fuzz-seeds/fuzz_document
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_document
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

# The design rule check of every board of the same seed documents.
add_test(NAME fuzz_check
  COMMAND ${CMAKE_COMMAND}
          -DSEED_TOOL=$<TARGET_FILE:lumvek-make-seeds>
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_check
          -DSEEDS=${CMAKE_BINARY_DIR}/fuzz-seeds/fuzz_check
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_check
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

add_test(NAME fuzz_textexchange
  COMMAND ${CMAKE_COMMAND}
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_textexchange
          -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/textexchange
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_textexchange
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME fuzz_inifile
  COMMAND ${CMAKE_COMMAND}
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_inifile
          -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/inifile
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_inifile
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME fuzz_colourfiles
  COMMAND ${CMAKE_COMMAND}
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_colourfiles
          -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/colourfiles
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_colourfiles
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME fuzz_route
  COMMAND ${CMAKE_COMMAND}
          -DSEED_TOOL=$<TARGET_FILE:lumvek-make-seeds>
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_route
          -DSEEDS=${CMAKE_BINARY_DIR}/fuzz-seeds/fuzz_route
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_route
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# The drill reader on small Excellon files written by hand and by our own writer.
add_test(NAME fuzz_excellon
  COMMAND ${CMAKE_COMMAND}
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_excellon
          -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/excellon
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_excellon
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME fuzz_macroexpression
  COMMAND ${CMAKE_COMMAND}
          -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/fuzz_macroexpression
          -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/macroexpression
          -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/fuzz_macroexpression
          -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
          -DRUNS=${LUMVEK_FUZZ_RUNS}
          -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzTest.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(fuzz_document fuzz_check fuzz_textexchange fuzz_inifile fuzz_colourfiles fuzz_route fuzz_excellon fuzz_macroexpression PROPERTIES TIMEOUT 900 LABELS fuzz)
