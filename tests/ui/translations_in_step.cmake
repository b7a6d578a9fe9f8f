# Run by ctest (ui.translations_in_step): every translations/velmora_<language>.ts is
# exactly what `update_translations` makes of the code as it is, so that no text of
# the windows or of the shared wording (words/) is missing from a .ts file, none is
# left over, and no note to translators is stale. lupdate runs on a copy of each
# file, with the project file and the options of the update_translations target.
#   cmake -DLUPDATE=... -DPROJECT=<the lupdate project .cmake> -DGENERATE=<Qt's
#         GenerateLUpdateProject.cmake> -DTS_FILES=a.ts;b.ts -DOPTIONS=... -DWORK=...
#         -P translations_in_step.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT}" "-DOUT_FILE=${WORK}/project.json"
  -P "${GENERATE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not write the lupdate project from ${PROJECT}")
endif()
set(stale "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK}/${name}")
  execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" ${OPTIONS} -ts "${WORK}/${name}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK}/${name}" RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u "${ts}" "${WORK}/${name}" OUTPUT_VARIABLE difference)
    string(APPEND stale "${name} differs from what lupdate makes of the code:\n${difference}\n")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "${stale}Run `cmake --build --preset default --target update_translations`, "
    "then translate what it marks unfinished.")
endif()
list(LENGTH TS_FILES count)
message(STATUS "${count} translation file(s) in step with the code")
