# Cross-compiles the Windows program with the posix-threads flavour of
# mingw-w64. Tests run under Wine through the emulator wrapper.
#
# TORVANE_ARCH picks the architecture: x64 (x86_64, the default) or x86
# (i686), e.g. -DTORVANE_ARCH=x86. One build tree holds one architecture.
if(NOT DEFINED TORVANE_ARCH)
    set(TORVANE_ARCH x64)
endif()
set(TORVANE_ARCH ${TORVANE_ARCH} CACHE STRING "Windows architecture of this build tree: x86 or x64")
set_property(CACHE TORVANE_ARCH PROPERTY STRINGS x86 x64)
# CMake's compiler checks read this file again in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TORVANE_ARCH)

set(CMAKE_SYSTEM_NAME Windows)
if(TORVANE_ARCH STREQUAL "x64")
    set(CMAKE_SYSTEM_PROCESSOR x86_64)
    set(TORVANE_MINGW x86_64-w64-mingw32)
elseif(TORVANE_ARCH STREQUAL "x86")
    set(CMAKE_SYSTEM_PROCESSOR i686)
    set(TORVANE_MINGW i686-w64-mingw32)
else()
    message(FATAL_ERROR "TORVANE_ARCH is '${TORVANE_ARCH}': use x86 or x64")
endif()

set(CMAKE_C_COMPILER ${TORVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TORVANE_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TORVANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-emulator.sh)
