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
        # A build tree made by an older layout may hold a link where a folder goes now, or the
        # other way round: clear each step of the way first, never following a link (that
        # would reach into the sources).
        set(path ${root})
        string(REPLACE "/" ";" steps ${spelling})
        foreach(step ${steps})
            set(path ${path}/${step})
            if(IS_SYMLINK ${path})
                file(REMOVE ${path})
            endif()
        endforeach()
        if(IS_DIRECTORY ${path})
            file(REMOVE_RECURSE ${path})
        endif()
        get_filename_component(parent ${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${folder} ${path} SYMBOLIC)
    endwhile()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
