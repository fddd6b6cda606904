add_executable(calc_lines_bench ${CMAKE_CURRENT_LIST_DIR}/calc_lines_bench.cpp)
target_link_libraries(calc_lines_bench PRIVATE lohmira_calc_tool lohmira_engine_batch
  benchmark::benchmark benchmark::benchmark_main)
