# Checks that the kind-dependent fields of an element's persistent block are
# reached by their raw names only in the element itself and in the file codec
# that stores them by position; everywhere else the accessors that say what a
# field holds for a kind (LineWidth, OuterRadius, TextRotation, ...) are used.
# Argument: SOURCE_DIR (the root of the source tree).
cmake_minimum_required(VERSION 3.25)
# The codec's own test names the fields it places at their offsets.
set(allowed src/model/element.h src/model/element.cpp src/files/recordcodec.h src/files/recordcodec.cpp
    tests/files/recordcodec_test.cpp)
set(names "IntA|IntB|IntC|FlagA|FlagB|FlagC|SizeA|SizeB")
set(pattern "(^|[^A-Za-z0-9_])(${names})([^A-Za-z0-9_]|$)")

set(problems "")
set(files "")
foreach(folder IN ITEMS src tests tools bench fuzz)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND files ${found})
endforeach()
foreach(path IN LISTS files)
  file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
  if(shown IN_LIST allowed)
    continue()
  endif()
  file(STRINGS "${path}" lines REGEX "${pattern}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND problems "\n  ${shown}: ${line}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Raw element fields outside the element and the file codec (use the accessors):${problems}")
endif()
