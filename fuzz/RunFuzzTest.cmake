# Runs one fuzz target on a fresh copy of the seed documents.
# Arguments: SEED_TOOL, FUZZER, SEEDS, CORPUS, ARTIFACTS (ends with /), RUNS.
if(NOT EXISTS "${FUZZER}")
  message(FATAL_ERROR "${FUZZER} was not built (the lumvek_fuzz sub-build needs clang++-14)")
endif()
file(REMOVE_RECURSE "${SEEDS}" "${CORPUS}")
execute_process(COMMAND "${SEED_TOOL}" "${SEEDS}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SEED_TOOL} failed (${status})")
endif()
file(MAKE_DIRECTORY "${CORPUS}" "${ARTIFACTS}")
file(COPY "${SEEDS}/" DESTINATION "${CORPUS}")
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -timeout=30 -print_final_stats=1
          -artifact_prefix=${ARTIFACTS} "${CORPUS}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} reported a problem (exit status ${status}); "
                      "the input that shows it was written to ${ARTIFACTS}")
endif()
