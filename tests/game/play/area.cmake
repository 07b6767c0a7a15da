# The balance simulator's run is played here too.
target_link_libraries(${target} PRIVATE balance_sim)
