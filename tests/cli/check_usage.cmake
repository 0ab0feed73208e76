# celvo-cli with ARGS must exit with 2 and print the usage on stderr.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT code EQUAL 2 OR NOT err MATCHES "usage:")
    message(FATAL_ERROR "celvo-cli ${ARGS}: exit ${code}, stderr: ${err}")
endif()
