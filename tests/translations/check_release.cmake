# Passes when lrelease finds every text of one .ts file translated and
# finished (ts_file_test names the texts that are not).
#   cmake -DLRELEASE=... -DTS=file.ts -DQM=out.qm -P check_release.cmake
execute_process(
    COMMAND ${LRELEASE} ${TS} -qm ${QM}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}:\n${out}${err}")
endif()
# lrelease writes "Generated 412 translation(s) (412 finished and 0
# unfinished)", and "Ignored 3 untranslated source text(s)" when texts have
# no translation at all.
if(out MATCHES "Ignored [0-9]+ untranslated" OR NOT out MATCHES " 0 unfinished\\)")
    message(FATAL_ERROR "${TS} is not wholly translated:\n${out}")
endif()
message(STATUS "${out}")
