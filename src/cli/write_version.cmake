# Writes OUTPUT, the header that names the version: the project's, and beside it git's description
# of the commit when SOURCE_DIR is a checkout. Rewritten only when the text changes, so a build
# that changed nothing recompiles nothing.
set(text "${VERSION}")
find_program(GIT git)
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
    execute_process(COMMAND ${GIT} -C "${SOURCE_DIR}" describe --always --dirty --tags
        OUTPUT_VARIABLE described ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed)
    if(NOT failed AND described)
        set(text "${VERSION} (git ${described})")
    endif()
endif()
file(WRITE "${OUTPUT}.new" "#pragma once\n\n// Written by the build (write_version.cmake).\n#define CELVO_VERSION \"${text}\"\n")
configure_file("${OUTPUT}.new" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.new")
