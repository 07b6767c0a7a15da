# The pictures' checks read the art tool's manifest reader.
target_link_libraries(${target} PRIVATE tool_headers)
