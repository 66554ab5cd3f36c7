# Included by the main build: registers the fuzz targets of the clang sub-build
# (ExternalProject lumvek_fuzz, part of ALL) as ctest tests. Each test copies
# its seeds into a corpus folder under the build folder (so the source tree
# never changes) and runs a fixed number of inputs; any crash, sanitizer
# report, leak or timeout fails the test.
set(LUMVEK_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz test tries")

# lumvek_fuzz_test(NAME GENERATED) makes fresh seed documents with
# lumvek-make-seeds, into a folder of the test's own (ctest runs the tests at
# the same time); lumvek_fuzz_test(NAME SEEDS_FOLDER) takes the committed
# seeds of fuzz/seeds/SEEDS_FOLDER.
function(lumvek_fuzz_test name seeds)
  if(seeds STREQUAL "GENERATED")
    set(seed_options -DSEED_TOOL=$<TARGET_FILE:lumvek-make-seeds> -DSEEDS=${CMAKE_BINARY_DIR}/fuzz-seeds/${name})
  else()
    set(seed_options -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/${seeds})
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
            ${seed_options}
            -DFUZZER=${CMAKE_BINARY_DIR}/fuzz-build/bin/${name}
            -DCORPUS=${CMAKE_BINARY_DIR}/fuzz-corpus/${name}
            -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-artifacts/
            -DRUNS=${LUMVEK_FUZZ_RUNS}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunFuzzTest.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 LABELS fuzz)
endfunction()

lumvek_fuzz_test(fuzz_document GENERATED)
# The design rule check of every board of the same seed documents.
lumvek_fuzz_test(fuzz_check GENERATED)
lumvek_fuzz_test(fuzz_route GENERATED)
lumvek_fuzz_test(fuzz_textexchange textexchange)
lumvek_fuzz_test(fuzz_inifile inifile)
lumvek_fuzz_test(fuzz_colourfiles colourfiles)
# The drill reader on small Excellon files written by hand and by our own writer.
lumvek_fuzz_test(fuzz_excellon excellon)
lumvek_fuzz_test(fuzz_macroexpression macroexpression)
