# Runs lohmira-calc (TOOL) with the list ARGS and checks its exit status
# (EXPECT_STATUS) and, when given, a text its standard output (EXPECT_OUT) or
# standard error (EXPECT_ERR) must contain, or a file its standard output must
# equal byte for byte (EXPECT_OUT_FILE).
execute_process(COMMAND ${TOOL} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_OUT)
  string(FIND "${out}" "${EXPECT_OUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard output lacks ${EXPECT_OUT}\nstdout: ${out}")
  endif()
endif()
if(DEFINED EXPECT_OUT_FILE)
  file(READ "${EXPECT_OUT_FILE}" expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "standard output differs from ${EXPECT_OUT_FILE}\nstdout: ${out}")
  endif()
endif()
if(DEFINED EXPECT_ERR)
  string(FIND "${err}" "${EXPECT_ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks ${EXPECT_ERR}\nstderr: ${err}")
  endif()
endif()
