# cmake -DSOURCE=<font file> -DTARGET=<resource path> -DPACKAGE=<Debian package> -P CopyFont.cmake
if(NOT EXISTS "${SOURCE}")
    message(FATAL_ERROR "Game font source ${SOURCE} is missing: install the Debian package "
                        "'${PACKAGE}' (listed in packages.txt; ./project.sh setup installs it).")
endif()
get_filename_component(folder "${TARGET}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
