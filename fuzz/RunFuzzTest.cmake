# Runs one fuzz target on a fresh copy of its seeds.
# Arguments: FUZZER, SEEDS, CORPUS, ARTIFACTS (ends with /), RUNS, and
# SEED_TOOL when the seeds are generated into SEEDS first (otherwise SEEDS is a
# folder of committed seed files).
if(NOT EXISTS "${FUZZER}")
  message(FATAL_ERROR "${FUZZER} was not built (the lumvek_fuzz sub-build needs clang++-14)")
endif()
file(REMOVE_RECURSE "${CORPUS}")
if(SEED_TOOL)
  file(REMOVE_RECURSE "${SEEDS}")
  execute_process(COMMAND "${SEED_TOOL}" "${SEEDS}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SEED_TOOL} failed (${status})")
  endif()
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
