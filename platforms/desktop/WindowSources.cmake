# The window loop and the units it calls: the Android library builds them too (its own root,
# platforms/android), so a unit the loop comes to need is added here once for both.
set(DESKTOP_WINDOW_SOURCES DesktopWindow.cpp CommandLine.cpp InputRecorder.cpp InputScript.cpp)
list(TRANSFORM DESKTOP_WINDOW_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
