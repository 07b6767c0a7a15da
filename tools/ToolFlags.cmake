# Resource tools run at build time on every preset: build them optimised and without the
# sanitizers, so that building the resources stays quick under the asan preset too.
include_guard(GLOBAL)
function(selvarine_tool_flags target)
    get_property(dir_options DIRECTORY PROPERTY COMPILE_OPTIONS)
    list(FILTER dir_options EXCLUDE REGEX "sanitize|omit-frame-pointer")
    set_property(DIRECTORY PROPERTY COMPILE_OPTIONS ${dir_options})
    get_property(dir_links DIRECTORY PROPERTY LINK_OPTIONS)
    list(FILTER dir_links EXCLUDE REGEX "sanitize")
    set_property(DIRECTORY PROPERTY LINK_OPTIONS ${dir_links})
    target_compile_options(${target} PRIVATE -O2)
    target_compile_definitions(${target} PRIVATE NDEBUG)
endfunction()
