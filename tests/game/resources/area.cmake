# The checks of the built resources read the art tool's manifest reader, and need the sound
# decoders and the font library.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
target_link_libraries(${target} PRIVATE tool_headers PkgConfig::VORBIS PkgConfig::MPG123 PkgConfig::FREETYPE)
