# lohmira-calc: option and JSON handling in a library the tests link, a thin main.
add_library(lohmira_calc_tool STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calc_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calc_notes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calc_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calc_tool.cpp
)
target_include_directories(lohmira_calc_tool PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lohmira_calc_tool
  PUBLIC lohmira_severance lohmira_text lohmira_platform lohmira_cli_json
  PRIVATE nlohmann_json::nlohmann_json CLI11::CLI11)

add_executable(lohmira-calc ${CMAKE_CURRENT_LIST_DIR}/calc_main.cpp)
target_link_libraries(lohmira-calc PRIVATE lohmira_calc_tool)
