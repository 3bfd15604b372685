# cmake -DHARNESS=exe -DCORPUS=seeds -DWORK=dir -DSECONDS=30 -P RunFuzz.cmake
# Runs on a copy of the seeds, so what the fuzzer finds stays out of the source tree;
# a crash leaves its input in WORK and fails the test. The readers log every bad input,
# so the harness's own output is closed (libFuzzer keeps its reports).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/found)
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION ${WORK}/corpus)
execute_process(
  COMMAND ${HARNESS} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3
          -max_len=65536 -print_final_stats=1 -artifact_prefix=${WORK}/found/
          ${WORK}/corpus
  RESULT_VARIABLE result
  ERROR_VARIABLE output)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${output}")
message("${HARNESS}: ${runs}")
if(NOT result EQUAL 0)
  message("${output}")
  message(FATAL_ERROR "fuzz: ${HARNESS} found a failing input; see ${WORK}/found")
endif()
