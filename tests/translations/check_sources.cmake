# Passes when the .ts files hold exactly the texts marked in the sources:
# lupdate run on copies of them must leave the copies as they are.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... "-DLANGUAGES=de;fr" -P check_sources.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(language IN LISTS LANGUAGES)
    file(COPY_FILE ${SOURCE_DIR}/translations/vorn_${language}.ts ${WORK_DIR}/vorn_${language}.ts)
    list(APPEND copies ${WORK_DIR}/vorn_${language}.ts)
endforeach()
# The same options as the update_translations target (translations/CMakeLists.txt).
include(${SOURCE_DIR}/translations/lupdate_options.cmake)
execute_process(
    COMMAND ${LUPDATE} ${VORN_LUPDATE_OPTIONS} ${VORN_LUPDATE_FOLDERS} -ts ${copies}
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()
set(stale)
foreach(language IN LISTS LANGUAGES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            ${SOURCE_DIR}/translations/vorn_${language}.ts ${WORK_DIR}/vorn_${language}.ts
                    RESULT_VARIABLE differs)
    if(differs)
        list(APPEND stale vorn_${language}.ts)
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "The texts of the sources and of ${stale} differ (a text was marked, changed or "
                        "removed since): run `cmake --build build --target update_translations`, "
                        "translate what it adds, and commit the .ts files.\n${out}")
endif()
