# Tests of lohmira-calc: the options and outputs through its library, and the
# built program once for its exit status and once for a sample --json run.
find_package(nlohmann_json 3 REQUIRED)

add_executable(lohmira_calc_tool_tests ${CMAKE_CURRENT_LIST_DIR}/calc_tool_test.cpp)
target_link_libraries(lohmira_calc_tool_tests
  PRIVATE lohmira_calc_tool nlohmann_json::nlohmann_json GTest::gtest_main)
gtest_discover_tests(lohmira_calc_tool_tests TEST_PREFIX "calc_tool." NO_PRETTY_VALUES)

add_test(NAME lohmira_calc_bad_option
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:lohmira-calc> -DEXPECT_STATUS=2
          "-DARGS=--birth;1.1.1960;--church;10"
          "-DEXPECT_ERR=none, 8 or 9"
          -P ${CMAKE_CURRENT_LIST_DIR}/calc_tool_run.cmake)
add_test(NAME lohmira_calc_json_sample
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:lohmira-calc> -DEXPECT_STATUS=0
          "-DARGS=--json;--year;2005;--wage;40000;--severance;7200;--birth;1.1.1960;--today;2005-07-01"
          "-DEXPECT_OUT=\"net_severance\":7200,\"formatted\":{\"wage_tax\":\"0,00\""
          -P ${CMAKE_CURRENT_LIST_DIR}/calc_tool_run.cmake)
set_tests_properties(lohmira_calc_bad_option lohmira_calc_json_sample
  PROPERTIES ENVIRONMENT "LC_ALL=C")
