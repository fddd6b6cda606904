# The calculator's window, its About box and the saved inputs, in lohmira_ui; the
# program lohmira is a thin main over it.
target_sources(lohmira_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_units.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focus_frame_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inputs_autosave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lohmira_app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lohmira_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lohmira_dlg_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_group_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reporting_link_opener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_report_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tax_class_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/template_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/termination_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_tip_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkit_setup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_loss_watch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources/lohmira.qrc
)
set_target_properties(lohmira_ui PROPERTIES AUTORCC ON)
include(${CMAKE_CURRENT_LIST_DIR}/translations/translations.cmake)
# The step report is the text lohmira-calc's --explain writes, from report/.
target_link_libraries(lohmira_ui PUBLIC lohmira_saved_inputs lohmira_form lohmira_platform lohmira_images
                                        lohmira_report)

# The saved inputs between the form and the profile, in plain C++: the window
# and the fuzz harness of the profile share them.
add_library(lohmira_saved_inputs STATIC ${CMAKE_CURRENT_LIST_DIR}/persisted_inputs.cpp)
target_include_directories(lohmira_saved_inputs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lohmira_saved_inputs PUBLIC lohmira_form lohmira_platform)

add_executable(lohmira ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(lohmira PRIVATE lohmira_ui)
