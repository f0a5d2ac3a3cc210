# Tests of a cross build: GoogleTest built for the target from Debian's
# source (/usr/src/googletest), and every test program run under an emulator
# through CMAKE_CROSSCOMPILING_EMULATOR, so that ctest and
# gtest_discover_tests work as in a native build. For Windows the emulator is
# Wine, in a prefix of the build's own, finding Qt's DLLs, its plugins and the
# compiler's runtime where they lie.

set(VORN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
if(NOT EXISTS ${VORN_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${VORN_GOOGLETEST_SOURCE} (Debian: googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VORN_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

if(NOT WIN32)
    message(FATAL_ERROR "Cross-built tests run under Wine, for Windows builds only")
endif()
find_program(VORN_WINE wine REQUIRED)

# Where the DLLs lie (cmake/windows_runtime.cmake); Wine sees the machine's
# root as drive Z:.
set(vorn_dll_folders ${VORN_QT_BIN_DIR})
foreach(dll IN LISTS VORN_COMPILER_RUNTIME_DLLS)
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND vorn_dll_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES vorn_dll_folders)
list(TRANSFORM vorn_dll_folders PREPEND "Z:")
list(JOIN vorn_dll_folders ";" VORN_WINE_DLL_PATH)
# Wine hands no QT_* variable of the host to Windows programs, so where Qt
# finds its plugins and fonts is told by a qt.conf beside the programs of
# the build. Qt's offscreen platform on Windows knows only the fonts in the
# folder "fonts" of its libraries (it reads no font index of the system's):
# there lie the faces the program asks for, as Debian packages them, Tahoma
# from Wine's fonts and Liberation Sans, which has the measures of Arial.
set(vorn_test_qt_files ${PROJECT_BINARY_DIR}/test-qt-files)
file(GLOB vorn_fonts /usr/share/wine/fonts/tahoma*.ttf
                     /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf)
if(NOT vorn_fonts)
    message(FATAL_ERROR "The tests under Wine need fonts-wine and fonts-liberation")
endif()
file(COPY ${vorn_fonts} DESTINATION ${vorn_test_qt_files}/fonts)
get_filename_component(vorn_qt_prefix ${VORN_QT_PLUGIN_DIR} DIRECTORY)
# The programs of the build measure text through the font database that the
# installed folder's qt.conf (dist/windows/qt.conf) names.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/windows/qt.conf vorn_platform_arguments
     REGEX "^WindowsArguments = ")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/dist/windows/qt.conf)
file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
     "[Paths]\nPrefix = Z:${vorn_qt_prefix}\nLibraries = Z:${vorn_test_qt_files}\n"
     "[Platforms]\n${vorn_platform_arguments}\n")

set(VORN_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE PATH
    "The Wine prefix (a Windows user's world) in which the tests run")

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

