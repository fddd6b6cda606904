# The window's English translation: the .ts file, kept by hand with the German
# texts as its sources, is compiled by lrelease (package qt6-l10n-tools) and the
# .qm built into lohmira_ui as the resource :/lohmira/i18n/lohmira_en.qm.
find_program(LOHMIRA_LRELEASE NAMES lrelease lrelease-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
  REQUIRED)

set(lohmira_ts ${CMAKE_CURRENT_LIST_DIR}/lohmira_en.ts)
set(lohmira_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(lohmira_qm ${lohmira_qm_dir}/lohmira_en.qm)
add_custom_command(
  OUTPUT ${lohmira_qm}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${lohmira_qm_dir}
  COMMAND ${LOHMIRA_LRELEASE} -silent -nounfinished ${lohmira_ts} -qm ${lohmira_qm}
  DEPENDS ${lohmira_ts}
  COMMENT "Compiling the window's English translation"
  VERBATIM)
qt_add_resources(lohmira_ui lohmira_translations
  PREFIX /lohmira/i18n
  BASE ${lohmira_qm_dir}
  FILES ${lohmira_qm})
