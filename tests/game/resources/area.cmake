# The pictures' checks read the art tool's manifest reader and its sources.
target_link_libraries(${target} PRIVATE tool_headers)
target_compile_definitions(${target} PRIVATE SELVARINE_PICTURE_MANIFEST="${PROJECT_SOURCE_DIR}/assets/pictures")
