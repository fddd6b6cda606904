# The calculator's window: inputs and results, saved inputs, closing, the About box.
# Results are shown with the user's decimal separator: the tests pin the C locale.
lohmira_add_ui_test(lohmira_dlg_test ${CMAKE_CURRENT_LIST_DIR}/lohmira_dlg_test.cpp)
target_link_libraries(lohmira_dlg_test PRIVATE lohmira_calc_tool)
set_property(TEST lohmira_dlg_test APPEND PROPERTY ENVIRONMENT "LC_ALL=C")
