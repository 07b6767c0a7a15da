# Resource tools run at build time on every preset: build them optimised and without the
# sanitizers, so that building the resources stays quick under the asan preset too. A target
# copies the directory's options when it is created; filter them out of the target itself.
include_guard(GLOBAL)
function(selvarine_tool_flags target)
    foreach(property COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(options ${target} ${property})
        if(options)
            list(FILTER options EXCLUDE REGEX "sanitize|omit-frame-pointer")
            set_target_properties(${target} PROPERTIES ${property} "${options}")
        endif()
    endforeach()
    target_compile_options(${target} PRIVATE -O2)
    target_compile_definitions(${target} PRIVATE NDEBUG)
endfunction()
