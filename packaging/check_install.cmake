# Installs the build into a scratch prefix and checks that every file lands where the desktop looks
# for it, that the installed programs run and open a crossword given on their command line, and
# that F1 finds the installed help.
# Arguments: BUILD_DIR, PREFIX, APP_ID, WITH_WINDOW and WITH_HELP (1 when those are part of it),
# HELP_LOOKUP (the program that prints the help page F1 finds from a bin/ folder; may be empty),
# DESKTOP_FILE_VALIDATE and APPSTREAMCLI (the desktop's checkers; may be empty).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/celvo-cli
    share/mime/packages/celvo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/celvo-cli.1
    share/bash-completion/completions/celvo-cli
    share/zsh/vendor-completions/_celvo-cli
    share/fish/vendor_completions.d/celvo-cli.fish
    share/doc/celvo/copyright
    share/celvo/examples/tulips.nmg)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(WITH_WINDOW)
    list(APPEND expected bin/celvo share/man/man1/celvo.1 share/applications/${APP_ID}.desktop
        share/metainfo/${APP_ID}.metainfo.xml)
endif()
if(WITH_HELP)
    list(APPEND expected share/celvo/help/celvo.html share/celvo/help/celvo_en.html)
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

if(WITH_WINDOW)
    # The window opens a crossword given on its command line, and refuses what is none, without
    # showing anything (the hidden --check-open).
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(example ${PREFIX}/share/celvo/examples/tulips.nmg)
    execute_process(COMMAND ${PREFIX}/bin/celvo --check-open ${example}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the installed celvo does not open ${example} (${result}): ${out}")
    endif()
    # Any name but those of the puzzle formats is read as a crossword file.
    set(refused ${PREFIX}/share/applications/${APP_ID}.desktop)
    execute_process(COMMAND ${PREFIX}/bin/celvo --check-open ${refused}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 1 OR NOT out MATCHES "Неверный формат файла")
        message(FATAL_ERROR "the installed celvo does not refuse ${refused} (${result}): ${out}")
    endif()
    # An XML file that is no puzzle is refused with where and what.
    set(refused ${PREFIX}/share/mime/packages/celvo.xml)
    execute_process(COMMAND ${PREFIX}/bin/celvo --check-open ${refused}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 1 OR NOT out MATCHES "Файл «celvo.xml», элемент <mime-info>")
        message(FATAL_ERROR "the installed celvo does not refuse ${refused} (${result}): ${out}")
    endif()
endif()

if(WITH_HELP AND HELP_LOOKUP)
    execute_process(COMMAND ${HELP_LOOKUP} ${PREFIX}/bin
        RESULT_VARIABLE result OUTPUT_VARIABLE page OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH ${PREFIX}/share/celvo/help/celvo.html installed)
    if(result OR NOT EXISTS "${page}")
        message(FATAL_ERROR "F1 of the installed celvo finds no help (${result}): ${page}")
    endif()
    file(REAL_PATH ${page} found)
    if(NOT found STREQUAL installed)
        message(FATAL_ERROR "F1 of the installed celvo opens ${page}, not ${installed}")
    endif()
endif()

# The installed launcher and software centre entry pass the desktop's own checks, and the
# installed bash completion registers for celvo-cli.
if(WITH_WINDOW AND DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
        RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        message(FATAL_ERROR "desktop-file-validate on the installed launcher:\n${said}")
    endif()
endif()
if(WITH_WINDOW AND APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
            ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
        RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        message(FATAL_ERROR "appstreamcli validate on the installed entry:\n${said}")
    endif()
endif()
execute_process(COMMAND bash -c
        "source '${PREFIX}/share/bash-completion/completions/celvo-cli' && complete -p celvo-cli"
    RESULT_VARIABLE failed OUTPUT_VARIABLE registered ERROR_VARIABLE registered)
if(failed OR NOT registered MATCHES "-F _celvo_cli celvo-cli")
    message(FATAL_ERROR "the installed bash completion does not register: ${registered}")
endif()
