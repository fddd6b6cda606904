add_executable(charts_bench charts_bench.cpp)
target_link_libraries(charts_bench PRIVATE lohmira_charts lohmira_engine benchmark::benchmark benchmark::benchmark_main)
