# celvo-cli with ARGS must exit with 2, say the fault in one line on stderr and where the help is.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT code EQUAL 2 OR NOT err MATCHES "^celvo-cli: [^\n]+\nTry 'celvo-cli [a-z-]* ?--help'.\n$")
    message(FATAL_ERROR "celvo-cli ${ARGS}: exit ${code}, stderr: ${err}")
endif()
