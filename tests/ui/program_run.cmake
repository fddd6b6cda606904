# Runs the program as a user would and checks how it ends.
#   PROGRAM       the program file
#   ARGS          its arguments (a list)
#   UNSET         environment variables to remove (a list)
#   EXPECT_STATUS the exit status it must end with
#   EXPECT_STDERR a regular expression its whole standard error must match
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status
  ERROR_VARIABLE stderr
  OUTPUT_VARIABLE stdout)
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}; standard error:\n${stderr}")
endif()
if(NOT stderr MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "standard error does not match '${EXPECT_STDERR}':\n${stderr}")
endif()
