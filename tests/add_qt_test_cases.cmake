# Run after a Qt Test program is built: lists its test functions and writes the CTest file that
# adds one test per function, named PREFIX.Function, so each case shows by name in the test run
# and the cases run in parallel.
# Arguments: PROGRAM, PREFIX, OUTPUT (the CTest file), TIMEOUT (seconds per case).
set(ENV{QT_QPA_PLATFORM} offscreen)
# The exit code is not checked: a sanitizer report at exit must fail the tests, not the build.
execute_process(COMMAND ${PROGRAM} -functions
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        set(case ${CMAKE_MATCH_1})
        string(APPEND script
            "add_test([==[${PREFIX}.${case}]==] [==[${PROGRAM}]==] ${case})\n"
            "set_tests_properties([==[${PREFIX}.${case}]==] PROPERTIES"
            " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${TIMEOUT})\n")
    endif()
endforeach()
if(script STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} lists no test functions (${result}):\n${listing}${errors}")
endif()
file(WRITE ${OUTPUT} "${script}")
