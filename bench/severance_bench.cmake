add_executable(severance_bench ${CMAKE_CURRENT_LIST_DIR}/severance_bench.cpp)
target_link_libraries(severance_bench PRIVATE lohmira_severance benchmark::benchmark benchmark::benchmark_main)
