# The window: one recalculation after a keystroke, and the empty dialog that the
# program's start-up time and memory are compared with.
add_executable(dialog_bench ${CMAKE_CURRENT_LIST_DIR}/dialog_bench.cpp)
target_link_libraries(dialog_bench PRIVATE lohmira_ui benchmark::benchmark)

add_executable(empty_dialog ${CMAKE_CURRENT_LIST_DIR}/empty_dialog.cpp)
# Only the toolkit, and the header-only watch that ends a window after its first paint.
target_include_directories(empty_dialog PRIVATE ${PROJECT_SOURCE_DIR}/ui)
target_link_libraries(empty_dialog PRIVATE Qt6::Widgets)
