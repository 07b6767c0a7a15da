# Checking the built resources needs the decoders and the font library.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
target_link_libraries(${target} PRIVATE PkgConfig::VORBIS PkgConfig::MPG123 PkgConfig::FREETYPE)
