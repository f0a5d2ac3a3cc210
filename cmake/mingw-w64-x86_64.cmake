# Cross-compiling the program for 64-bit Windows on Debian with MinGW-w64
# (g++-mingw-w64-x86-64-posix: POSIX threads, so std::thread and the C++
# runtime behave as on Linux). scripts/windows passes this file, the folder
# of Qt for Windows as CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH, and the
# native build whose build-time tools made the artwork and the manual.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages only from the target's roots (MinGW's own
# and the Qt folder given on the command line); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
