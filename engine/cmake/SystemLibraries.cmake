# The libraries the engine builds on, from the system (pkg-config), under the target names its
# build uses. The Android build gives the same names to their source trees instead.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(LIBTHAI REQUIRED IMPORTED_TARGET libthai)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
