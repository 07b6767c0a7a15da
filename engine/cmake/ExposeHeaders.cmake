# selvarine_expose_headers(<target> <spelling> <folder> [<spelling> <folder>]...)
#
# Puts the target's headers on its public include path under the names its users spell
# ("engine/scene/Node.h", "player/ScriptedPlayer.h") and nothing beside them: each <spelling>
# becomes a link, in a folder of the build tree that is the target's own include root, to the
# source <folder> that holds those headers. A repository's root on an include path would let
# any library reach every other one's headers; this root reaches only the target's.
#
# The links are symbolic (on Windows that needs developer mode or an elevated shell).
function(selvarine_expose_headers target)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include/${target})
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs spelling folder)
        get_filename_component(parent ${root}/${spelling} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${folder} ${root}/${spelling} SYMBOLIC)
    endwhile()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
