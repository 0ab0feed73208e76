# Runs one fuzzer as a test: first every saved regression once, then a bounded fuzzing run from
# the seeds in a scratch corpus. Any crash, sanitizer report or broken invariant fails the test.
# Arguments: FUZZER, REGRESSIONS (folder, may be absent), WORK (scratch folder), SECONDS, SEEDS
# (a list of folders).

file(GLOB regression_files LIST_DIRECTORIES false "${REGRESSIONS}/*")
if(regression_files)
    execute_process(COMMAND ${FUZZER} -runs=1 ${regression_files} RESULT_VARIABLE replayed)
    if(NOT replayed EQUAL 0)
        message(FATAL_ERROR "a saved regression fails again")
    endif()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
set(seed_folders)
foreach(folder IN LISTS SEEDS)
    if(IS_DIRECTORY ${folder})
        list(APPEND seed_folders ${folder})
    endif()
endforeach()
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus ${seed_folders}
    RESULT_VARIABLE fuzzed)
if(NOT fuzzed EQUAL 0)
    message(FATAL_ERROR "the fuzzer found a fault; the input is in ${WORK}/artifacts")
endif()
