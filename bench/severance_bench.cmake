add_executable(severance_bench ${CMAKE_CURRENT_LIST_DIR}/severance_bench.cpp)
target_link_libraries(severance_bench PRIVATE lohmira_severance benchmark::benchmark benchmark::benchmark_main)
# The test person, as the tests build it.
target_include_directories(severance_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
