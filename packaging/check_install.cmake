# Installs the build into a scratch prefix and checks that every file lands where the desktop looks
# for it, and that the installed command line program runs.
# Arguments: BUILD_DIR, PREFIX, APP_ID, WITH_WINDOW and WITH_HELP (1 when those are part of it).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/celvo-cli
    share/mime/packages/celvo.xml
    share/icons/hicolor/scalable/apps/celvo.svg
    share/celvo/examples/tulips.nmg)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/celvo.png)
endforeach()
if(WITH_WINDOW)
    list(APPEND expected bin/celvo share/applications/${APP_ID}.desktop
        share/metainfo/${APP_ID}.metainfo.xml)
endif()
if(WITH_HELP)
    list(APPEND expected share/celvo/help/celvo.html)
endif()
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/celvo-cli info ${PREFIX}/share/celvo/examples/tulips.nmg
    RESULT_VARIABLE failed OUTPUT_VARIABLE info)
if(failed)
    message(FATAL_ERROR "the installed celvo-cli does not read the installed example: ${info}")
endif()
