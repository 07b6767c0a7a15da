# The image tests write PNGs of every channel layout with stb_image_write.
target_include_directories(${target} PRIVATE ${SELVARINE_STB_INCLUDE_DIR})
