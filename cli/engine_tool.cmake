# lohmira-engine: the wage-tax engine as a batch tool (JSON lines in, JSON lines out).
# The line handling lives in a library so the tests call it without starting processes.
add_library(lohmira_engine_batch STATIC
  ${CMAKE_CURRENT_LIST_DIR}/engine_input_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_results.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_batch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_help.cpp
)
target_include_directories(lohmira_engine_batch PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lohmira_engine_batch PUBLIC lohmira_engine lohmira_cli_json nlohmann_json::nlohmann_json)

add_executable(lohmira-engine ${CMAKE_CURRENT_LIST_DIR}/engine_main.cpp)
target_link_libraries(lohmira-engine PRIVATE lohmira_engine_batch CLI11::CLI11)
