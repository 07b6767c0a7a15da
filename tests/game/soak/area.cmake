target_link_libraries(${target} PRIVATE soak_runner)
