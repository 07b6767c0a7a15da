target_link_libraries(${target} PRIVATE layer_rules)
