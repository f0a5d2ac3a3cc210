# What a Windows program built here needs beside it to run: Qt's DLLs and
# plugins from the Qt folder the build found, and the compiler's runtime
# (libstdc++, libgcc, winpthread), which MinGW-w64 keeps beside its own
# libraries. Sets VORN_QT_BIN_DIR, VORN_QT_PLUGIN_DIR and
# VORN_COMPILER_RUNTIME_DLLS; the top folder's CMakeLists includes it once
# for the Windows folder's rules and the tests under Wine.

get_target_property(vorn_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT vorn_qt_core_dll)
    get_target_property(vorn_qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(VORN_QT_BIN_DIR ${vorn_qt_core_dll} DIRECTORY)
get_filename_component(vorn_qt_prefix ${VORN_QT_BIN_DIR} DIRECTORY)
set(VORN_QT_PLUGIN_DIR ${vorn_qt_prefix}/plugins)

set(VORN_COMPILER_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not say where its runtime ${dll} lies")
    endif()
    list(APPEND VORN_COMPILER_RUNTIME_DLLS ${path})
endforeach()
