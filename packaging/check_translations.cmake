# Run by ctest (packaging.translations): every text of the desktop entry and the
# AppStream metainfo has a finished translation in each po/<language>.po of
# po/LINGUAS, and the merged files carry them. Needs xgettext, msgcmp and msgfmt
# (gettext), and the metainfo's ITS rules (AppStream).
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DAPP_ID=... -DITS=... -P check_translations.cmake

set(work "${BINARY_DIR}/translations-check")
file(MAKE_DIRECTORY "${work}")
set(pot "${work}/velmora.pot")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\n${out}${err}")
  endif()
endfunction()

# The texts as the templates have them now.
run(xgettext --from-code=UTF-8 -L Desktop -k -kName -kGenericName -kComment -kKeywords
  -o "${pot}" "${SOURCE_DIR}/${APP_ID}.desktop")
run(xgettext -j --from-code=UTF-8 "--its=${ITS}" -o "${pot}" "${SOURCE_DIR}/${APP_ID}.metainfo.xml.in")

file(STRINGS "${SOURCE_DIR}/po/LINGUAS" languages REGEX "^[^#]")
if(NOT languages)
  message(FATAL_ERROR "po/LINGUAS names no language")
endif()
file(READ "${BINARY_DIR}/${APP_ID}.desktop" desktop)
file(READ "${BINARY_DIR}/${APP_ID}.metainfo.xml" metainfo)
foreach(language IN LISTS languages)
  set(po "${SOURCE_DIR}/po/${language}.po")
  # msgcmp counts an untranslated or fuzzy entry as missing.
  run(msgcmp "${po}" "${pot}")
  run(msgfmt --check --output-file=${work}/${language}.mo "${po}")
  foreach(key IN ITEMS Name GenericName Comment Keywords)
    if(NOT desktop MATCHES "\n${key}\\[${language}\\]=[^\n]")
      message(FATAL_ERROR "The built desktop entry has no ${key}[${language}]")
    endif()
  endforeach()
  foreach(element IN ITEMS name summary p li caption)
    if(NOT metainfo MATCHES "<${element} xml:lang=\"${language}\">")
      message(FATAL_ERROR "The built metainfo has no <${element} xml:lang=\"${language}\">")
    endif()
  endforeach()
endforeach()
message(STATUS "${languages}: every text of the desktop entry and the metainfo translated")
