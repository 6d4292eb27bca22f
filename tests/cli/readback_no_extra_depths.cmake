# A project that asks for t-z curves at its own depths but lists none: the
# engine writes the block of those curves with its count, 0, so the plot
# data read back as the desktop program reads them. `tarne run` exits 0 and
# writes the driveability input, alone and in a batch.
# (file(READ) drops the carriage returns; both readers take either line end.)
file(READ ${WORK}/pipe_pile_extra_tz_english.tq7d data)
string(REPLACE "\n1 \n6 \n0 \n12.5 \n30 \n50 \n70 \n85 \n" "\n1 \n0 \n" changed "${data}")
if(changed STREQUAL data)
  message(FATAL_ERROR "the example's t-z depths were not found")
endif()
file(WRITE ${WORK}/no_extra_depths.tq7d "${changed}")
file(COPY_FILE ${WORK}/pipe_pile_extra_tz_english.cpt ${WORK}/no_extra_depths.cpt)
file(REMOVE ${WORK}/no_extra_depths.gwi)

execute_process(COMMAND ${TARNE} run ${WORK}/no_extra_depths.tq7d RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "expected exit code 0, got ${rc}: ${out}${err}")
endif()
if(NOT EXISTS ${WORK}/no_extra_depths.tq7o OR NOT EXISTS ${WORK}/no_extra_depths.gwi)
  message(FATAL_ERROR "expected the report and the driveability input")
endif()
file(READ ${WORK}/no_extra_depths.tq7p plot)
if(NOT plot MATCHES "\n     0\r?\n$")
  message(FATAL_ERROR "the plot data do not end with the empty block of extra t-z curves")
endif()

execute_process(COMMAND ${TARNE} run -j 2 ${WORK}/pipe_pile_english.tq7d ${WORK}/no_extra_depths.tq7d
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "expected exit code 0 from the batch, got ${rc}: ${out}${err}")
endif()
if(NOT out MATCHES "pipe_pile_english\\.tq7d: ok, [^\n]*\n[^\n]*no_extra_depths\\.tq7d: ok, ")
  message(FATAL_ERROR "unexpected batch output: ${out}")
endif()
