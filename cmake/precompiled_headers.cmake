# Precompiled headers: the standard library, Qt and GoogleTest are parsed
# once per kind of target rather than once per source file, which is most of
# what a build of these sources spends.
#
# A precompiled header serves only a compilation with the same options and
# the same definitions of the macros it reads, so each kind of target gets
# its own: by the Qt module it reaches (none, Core, Gui or Widgets) and by
# whether it is a test program (GoogleTest). One small target makes each
# header, and every target of that kind reuses it. Code still includes what
# it uses: a build with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds as well.

set(vorn_pch_standard
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <system_error> <utility> <vector>)
set(vorn_pch_Core <QByteArray> <QDir> <QFile> <QFileInfo> <QObject> <QString> <QStringList>)
set(vorn_pch_Gui ${vorn_pch_Core} <QColor> <QFont> <QFontMetricsF> <QGuiApplication> <QImage>
                 <QPainter>)
set(vorn_pch_Widgets ${vorn_pch_Gui} <QAbstractButton> <QApplication> <QDialog> <QLabel>
                     <QWidget>)
set(vorn_pch_test <gtest/gtest.h>)

# The names of the libraries a target links, through our own libraries down
# to the imported ones (Qt's, GoogleTest's).
function(vorn_linked_libraries out target)
    set(found "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current} OR current IN_LIST found)
            continue()
        endif()
        list(APPEND found ${current})
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(type ${current} TYPE)
        set(libraries "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND libraries ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND libraries ${interface})
        endif()
        foreach(library IN LISTS libraries)
            # $<LINK_ONLY:Qt6::Gui> and the like name a library too.
            string(REGEX REPLACE "^\\$<[A-Z_]+:(.+)>$" "\\1" library "${library}")
            list(APPEND queue ${library})
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The kind of a target: the Qt module it reaches and "test" for a test.
function(vorn_pch_kind out target)
    vorn_linked_libraries(libraries ${target})
    set(kind standard)
    foreach(module Core Gui Widgets)
        if(Qt6::${module} IN_LIST libraries)
            set(kind ${module})
        endif()
    endforeach()
    if(GTest::gtest IN_LIST libraries OR GTest::gtest_main IN_LIST libraries)
        string(APPEND kind _test)
    endif()
    set(${out} ${kind} PARENT_SCOPE)
endfunction()

# The target that makes the precompiled header of a kind, made on first use.
function(vorn_pch_maker out kind)
    set(maker vorn_pch_${kind})
    if(NOT TARGET ${maker})
        string(REGEX REPLACE "_test$" "" module ${kind})
        set(headers ${vorn_pch_standard} ${vorn_pch_${module}})
        # A target makes its header only as part of compiling a source.
        set(source ${PROJECT_BINARY_DIR}/${maker}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "// Only its precompiled header is made here.\n")
        add_library(${maker} OBJECT ${source})
        set_target_properties(${maker} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        # -Wpedantic changes what the compiler predefines.
        target_link_libraries(${maker} PRIVATE vorn_warnings)
        if(NOT module STREQUAL "standard")
            target_link_libraries(${maker} PRIVATE Qt6::${module})
        endif()
        if(kind MATCHES "_test$")
            list(APPEND headers ${vorn_pch_test})
            target_link_libraries(${maker} PRIVATE GTest::gtest)
        endif()
        target_precompile_headers(${maker} PRIVATE ${headers})
    endif()
    set(${out} ${maker} PARENT_SCOPE)
endfunction()

# Gives every C++ target built under the folder its kind's header.
function(vorn_precompile_headers folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^vorn_pch_")
            continue()
        endif()
        # Not ours (GoogleTest built for Windows), or a Windows GUI program,
        # for which Qt defines QT_NEEDS_QMAIN.
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(windows_gui ${target} WIN32_EXECUTABLE)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source_dir}" ours)
        if(NOT ours OR windows_gui)
            continue()
        endif()
        vorn_pch_kind(kind ${target})
        vorn_pch_maker(maker ${kind})
        target_precompile_headers(${target} REUSE_FROM ${maker})
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS folders)
        vorn_precompile_headers(${subfolder})
    endforeach()
endfunction()
