target_link_libraries(${target} PRIVATE balance_plot)
