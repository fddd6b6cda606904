add_executable(decimal_bench ${CMAKE_CURRENT_LIST_DIR}/decimal_bench.cpp)
target_link_libraries(decimal_bench PRIVATE lohmira_number benchmark::benchmark benchmark::benchmark_main)
