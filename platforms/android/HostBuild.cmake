# The suite's build of the Android app's native library where no NDK is installed: this folder
# configured as its own root for this machine (SELVARINE_SYSTEM_LIBRARIES, see CMakeLists.txt)
# and libselvarine.so built, with every symbol resolved.
#
#   cmake -DSOURCE=<platforms/android> -DBINARY=<build folder> [-DCXX=..] [-DC=..] [-DLAUNCHER=..]
#         -DJOBS=N -P HostBuild.cmake
set(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DSELVARINE_SYSTEM_LIBRARIES=ON)
if(CXX)
    list(APPEND configure -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${C})
endif()
if(LAUNCHER)
    list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER} -DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${configure} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The Android root does not configure:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --parallel ${JOBS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The Android root does not build:\n${out}")
endif()
if(NOT EXISTS ${BINARY}/libselvarine.so)
    message(FATAL_ERROR "The Android root built no libselvarine.so")
endif()
# Every native the app's activity declares has its export in the library (Java looks them up by
# name when first called, so a missing one would fail only then, on a device).
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${BINARY}/libselvarine.so OUTPUT_VARIABLE exports
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Cannot list the exports of libselvarine.so")
endif()
file(READ ${SOURCE}/app/src/main/java/org/selvarine/host/HostActivity.java activity)
string(REGEX MATCHALL "native [A-Za-z]+ ([A-Za-z_0-9]+)\\(" natives "${activity}")
list(LENGTH natives native_count)
if(native_count EQUAL 0)
    message(FATAL_ERROR "No native methods found in the app's activity")
endif()
foreach(native ${natives})
    string(REGEX REPLACE "native [A-Za-z]+ ([A-Za-z_0-9]+)\\(" "\\1" name "${native}")
    if(NOT exports MATCHES " Java_org_selvarine_host_HostActivity_${name}\n")
        message(FATAL_ERROR "The app's activity declares ${name}, which libselvarine.so does not export")
    endif()
endforeach()
message(STATUS "All ${native_count} natives of the app's activity are exported.")
message(STATUS "No Android NDK here: libselvarine.so was built for this machine from platforms/android as "
    "its own root, with the system's SDL2, SDL2_mixer, FreeType, HarfBuzz and pugixml and the JDK's jni.h. "
    "That shows the root configures, and every unit compiles and links with no undefined symbol; "
    "the NDK's compilers, the Android-only calls and a device are not tried.")
