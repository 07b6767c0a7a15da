# Cross build for 64-bit ARM Linux (the processor of Android phones) with Debian's cross
# compiler and its multiarch :arm64 libraries. Programs built here run on this machine through
# qemu's user-mode emulator: CTest, GoogleTest's test discovery and the resource tools the build
# runs (custom commands naming an executable target) all go through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Programs (pkg-config, java, ...) are the build machine's; headers, libraries and CMake
# packages come from the sysroot and the multiarch folders (/usr/lib/aarch64-linux-gnu).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config must report the arm64 .pc files, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# No -L: the programs run with the multiarch C library (libc6:arm64, its loader in /lib), the
# one the :arm64 libraries were built against. The cross compiler's own copy in the sysroot is an
# older build, and under it a program hangs in its first pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
