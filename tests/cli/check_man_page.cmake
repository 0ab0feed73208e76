# man -l renders PAGE without a warning, with the sections named in SECTIONS (a list).
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings -l ${PAGE}
    RESULT_VARIABLE failed OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
if(failed OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE}: exit ${failed}\n${warnings}")
endif()
foreach(section IN LISTS SECTIONS)
    string(FIND "${text}" "${section}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "man -l ${PAGE} has no ${section}:\n${text}")
    endif()
endforeach()
