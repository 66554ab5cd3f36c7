# Runs the demo generator twice and compares both outputs with the committed
# sample document. Arguments: GENERATOR, EXPECTED, ACTUAL.
get_filename_component(folder "${ACTUAL}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
foreach(run 1 2)
  execute_process(COMMAND "${GENERATOR}" "${ACTUAL}.${run}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${status}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ACTUAL}.1" "${ACTUAL}.2" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "Two runs of the demo generator wrote different bytes")
endif()
# The generator's check names the first differing board and element.
execute_process(COMMAND "${GENERATOR}" --check "${EXPECTED}" RESULT_VARIABLE differs ERROR_VARIABLE why)
if(differs)
  message(FATAL_ERROR "${why}(The generator's output is in ${ACTUAL}.1.)")
endif()
