# Installs the page tests' npm modules (axe-core, and puppeteer-core to drive Firefox)
# into DESTINATION, exactly as the committed package-lock.json names them. Run by ctest
# before the page's tests. puppeteer-core downloads no browser; PUPPETEER_SKIP_DOWNLOAD
# makes sure nothing it depends on tries.
if(NOT NPM)
  message(FATAL_ERROR "npm is missing: the accessibility audit cannot run (run scripts/setup.sh)")
endif()
file(MAKE_DIRECTORY "${DESTINATION}")
file(COPY "${SOURCE}/package.json" "${SOURCE}/package-lock.json" DESTINATION "${DESTINATION}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env PUPPETEER_SKIP_DOWNLOAD=1 "${NPM}" ci --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY "${DESTINATION}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "npm ci failed (${result})")
endif()
