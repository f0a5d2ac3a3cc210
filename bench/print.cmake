# Timings of the printed report: the PDF of a whole report and its layout.
# Included from bench/CMakeLists.txt.
add_executable(vorn_bench_print ${CMAKE_CURRENT_LIST_DIR}/bench_print.cpp)
target_link_libraries(vorn_bench_print
    PRIVATE vorn_print vorn_page vorn_core vorn_warnings benchmark::benchmark Qt6::Widgets)
vorn_uses_printing_module(vorn_bench_print)
