# Tests of lohmira-engine: the line handling through its library, and the built tool once end to end.
add_executable(lohmira_engine_tool_tests
  ${CMAKE_CURRENT_LIST_DIR}/engine_request_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_results_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_batch_tests.cpp
)
target_link_libraries(lohmira_engine_tool_tests PRIVATE lohmira_engine_batch GTest::gmock GTest::gtest_main)
gtest_discover_tests(lohmira_engine_tool_tests NO_PRETTY_VALUES)

add_test(NAME lohmira_engine_tool_smoke
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/engine_tool_smoke.sh $<TARGET_FILE:lohmira-engine>)

# The engine against reference cases, read through the tool's input format.
add_executable(lohmira_engine_cases_tests ${CMAKE_CURRENT_LIST_DIR}/engine_cases_tests.cpp)
target_link_libraries(lohmira_engine_cases_tests PRIVATE lohmira_engine_batch GTest::gtest_main)
target_compile_definitions(lohmira_engine_cases_tests PRIVATE
  LOHMIRA_ENGINE_CASES="${CMAKE_CURRENT_LIST_DIR}/data/engine_cases.jsonl")
gtest_discover_tests(lohmira_engine_cases_tests NO_PRETTY_VALUES)
