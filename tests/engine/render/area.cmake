# The SDL memory tests call SDL directly (its allocation functions, a software renderer).
target_link_libraries(${target} PRIVATE PkgConfig::SDL2)
