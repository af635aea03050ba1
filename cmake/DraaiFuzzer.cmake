# Runs one fuzzer for a fixed number of runs from a fixed seed over a copy of its seed corpus:
#   cmake -DFUZZER=<fuzzer> -DCORPUS=<seed folder> -DWERK=<work folder> -DRUNS=N -DMAX_LEN=B -P DraaiFuzzer.cmake
# New inputs go to WERK/corpus, a reproducer of a finding to WERK/; any report fails the test.
file(REMOVE_RECURSE "${WERK}")
file(MAKE_DIRECTORY "${WERK}/corpus")
execute_process(
  COMMAND "${FUZZER}" -seed=1 -runs=${RUNS} -max_len=${MAX_LEN} -timeout=25 -rss_limit_mb=2048
          -print_final_stats=1 "-artifact_prefix=${WERK}/" "${WERK}/corpus" "${CORPUS}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} reported a finding (status ${status}); reproducer in ${WERK}")
endif()
