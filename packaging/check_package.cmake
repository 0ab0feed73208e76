# Builds the Debian package into a scratch folder and checks that it holds the programs and the
# desktop files and declares what they need, and that its window opens a crossword.
# Arguments: CPACK, CPACK_CONFIG, WORK (scratch folder), DPKG_DEB, WITH_WINDOW (1 when the window is built).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${WORK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB package ${WORK}/celvo_*.deb)
if(failed OR NOT package)
    message(FATAL_ERROR "cpack -G DEB failed:\n${log}")
endif()

execute_process(COMMAND ${DPKG_DEB} -f ${package} Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND ${DPKG_DEB} -c ${package} OUTPUT_VARIABLE contents)
set(needed xdg-utils libc6 libstdc\\+\\+6)
set(files ./usr/bin/celvo-cli ./usr/share/mime/packages/celvo.xml
    ./usr/share/icons/hicolor/48x48/apps/org.celvo.Celvo.png ./usr/share/doc/celvo/copyright
    ./usr/share/man/man1/celvo-cli.1 ./usr/share/bash-completion/completions/celvo-cli)
if(WITH_WINDOW)
    list(APPEND needed libqt6widgets6 qt6-qpa-plugins)
    list(APPEND files ./usr/bin/celvo ./usr/share/applications/org.celvo.Celvo.desktop)
endif()
foreach(name IN LISTS needed)
    if(NOT depends MATCHES "(^|, )${name}( |,|\n|$)")
        message(FATAL_ERROR "the package does not depend on ${name}: ${depends}")
    endif()
endforeach()
foreach(path IN LISTS files)
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()

if(WITH_WINDOW)
    # The packaged window, unpacked as it would be installed, opens a crossword given on its
    # command line (the hidden --check-open shows nothing and needs no display).
    set(root ${WORK}/root)
    execute_process(COMMAND ${DPKG_DEB} -x ${package} ${root} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb -x ${package} failed")
    endif()
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(example ${root}/usr/share/celvo/examples/tulips.nmg)
    execute_process(COMMAND ${root}/usr/bin/celvo --check-open ${example}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the packaged celvo does not open ${example} (${result}): ${out}")
    endif()
endif()
