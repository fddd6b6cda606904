# Runs the program as a user would and checks how it ends.
#   PROGRAM       the program file
#   ARGS          its arguments (a list)
#   ENV           variables to set, NAME=VALUE (a list); DISPLAY, WAYLAND_DISPLAY and
#                 QT_QPA_PLATFORM are removed unless set here
#   ALONE         a folder: the program is copied into it, empty otherwise, and run
#                 from there, so that none of its data files lie beside it
#   EMPTY_DIR     a folder that is made empty before the run and must be empty after it
#   EXPECT_STATUS the exit status it must end with
#   EXPECT_STDERR a regular expression its whole standard error must match
# A run that has not ended after a minute fails: it waits on something nobody answers.
if(ALONE)
  file(REMOVE_RECURSE "${ALONE}")
  file(MAKE_DIRECTORY "${ALONE}")
  file(COPY "${PROGRAM}" DESTINATION "${ALONE}")
  get_filename_component(name "${PROGRAM}" NAME)
  set(PROGRAM "${ALONE}/${name}")
endif()
if(EMPTY_DIR)
  file(REMOVE_RECURSE "${EMPTY_DIR}")
  file(MAKE_DIRECTORY "${EMPTY_DIR}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${ENV} ${PROGRAM} ${ARGS}
  TIMEOUT 60
  RESULT_VARIABLE status
  ERROR_VARIABLE stderr
  OUTPUT_VARIABLE stdout)
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}; standard error:\n${stderr}")
endif()
if(NOT stderr MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "standard error does not match '${EXPECT_STDERR}':\n${stderr}")
endif()
if(EMPTY_DIR)
  file(GLOB left "${EMPTY_DIR}/*")
  if(left)
    message(FATAL_ERROR "the run left files in ${EMPTY_DIR}: ${left}")
  endif()
endif()
