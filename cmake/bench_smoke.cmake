# A quick run of every benchmark (a few iterations, a few drawn frames), run
# by ctest: fails when any benchmark reports an error, so a benchmark broken
# by a change in the game cannot land unnoticed.
# cmake -DBENCH=path/to/fifthwheel_bench -DOUT=result.json -P bench_smoke.cmake
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{FW_BENCH_FRAMES} 3)
execute_process(COMMAND ${BENCH} --benchmark_min_time=0.001 --benchmark_format=json
                        --benchmark_out=${OUT} --benchmark_out_format=json
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the benchmarks stopped (${rc})")
endif()
file(READ ${OUT} result)
string(JSON count LENGTH "${result}" benchmarks)
if(count EQUAL 0)
  message(FATAL_ERROR "no benchmark ran")
endif()
set(failed "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${result}" benchmarks ${i} name)
  string(JSON error ERROR_VARIABLE none GET "${result}" benchmarks ${i} error_message)
  if(NOT none AND NOT error STREQUAL "")
    string(APPEND failed "  ${name}: ${error}\n")
  endif()
endforeach()
if(NOT failed STREQUAL "")
  message(FATAL_ERROR "benchmarks that reported an error:\n${failed}")
endif()
message(STATUS "${count} benchmarks ran without an error")
