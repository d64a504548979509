# The skin bitmaps, generated at build time from the readable description in
# vlm/res/skin (Python, standard library only): one 24-bit BMP file per
# identifier and a resource script that lists them, all in the build tree.
#
# Include this file from the directory that defines the library target, then
#   target_sources(<target> PRIVATE ${VLM_SKIN_RC})   (or list it as a source)
#   add_dependencies(<target> vlm_skin)
# VLM_SKIN_RC is the generated .rc; VLM_SKIN_DIR the folder of the bitmaps.

set(VLM_SKIN_DIR ${CMAKE_CURRENT_BINARY_DIR}/skin)
set(VLM_SKIN_RC ${VLM_SKIN_DIR}/skin.rc)
file(GLOB VLM_SKIN_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/skin/*.py)

add_custom_command(
    OUTPUT ${VLM_SKIN_RC}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/skin/generate.py --out ${VLM_SKIN_DIR}
    DEPENDS ${VLM_SKIN_SCRIPTS}
    COMMENT "Generating the skin bitmaps"
    VERBATIM)
add_custom_target(vlm_skin DEPENDS ${VLM_SKIN_RC})
set_source_files_properties(${VLM_SKIN_RC} PROPERTIES GENERATED TRUE)
