# celvo-make-example given a palette line with the word WORD must say so and exit with 1.
set(picture "${OUT_DIR}/palette-${WORD}.txt")
file(REMOVE "${OUT_DIR}/palette-${WORD}.nmg")
file(WRITE "${picture}" "palette: ffffff ${WORD}\n1.\n.1\n")
execute_process(COMMAND ${GENERATOR} "${picture}" "${OUT_DIR}/palette-${WORD}.nmg"
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT code EQUAL 1 OR NOT err MATCHES "bad palette word \"${WORD}\"")
    message(FATAL_ERROR "palette word ${WORD}: exit ${code}, stderr: ${err}")
endif()
if(EXISTS "${OUT_DIR}/palette-${WORD}.nmg")
    message(FATAL_ERROR "palette word ${WORD}: a crossword was written")
endif()
