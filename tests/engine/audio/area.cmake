# The mixer engine's tests set SDL hints (the dummy audio driver) themselves.
target_link_libraries(${target} PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
