# vlm_add_resources(<target> <script.rc>...)
#
# Compiles resource scripts as Visual Studio writes them (UTF-16 with a byte-order mark, backslashes in
# file names, include names in another letter case) with windres: each script is converted at build time
# (VlmRcConvert.cmake) and the result is added to the target's sources. The script's own folder is on the
# include path of the conversion, so resource.h and targetver.h are found beside it.
set(_VLM_RC_CONVERT "${CMAKE_CURRENT_LIST_DIR}/VlmRcConvert.cmake")

function(vlm_add_resources target)
    foreach(script IN LISTS ARGN)
        get_filename_component(abs "${script}" ABSOLUTE)
        get_filename_component(dir "${abs}" DIRECTORY)
        get_filename_component(name "${abs}" NAME_WE)
        set(out "${CMAKE_CURRENT_BINARY_DIR}/vlm_rc/${target}/${name}.rc")
        # Everything the script may include or name lies beside it or below.
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${dir}/*.rc" "${dir}/*.rc2" "${dir}/*.h" "${dir}/*.ico"
             "${dir}/*.bmp" "${dir}/*.cur" "${dir}/*.manifest")
        list(FILTER inputs EXCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
        add_custom_command(OUTPUT "${out}"
            COMMAND "${CMAKE_COMMAND}" "-DVLM_RC_IN=${abs}" "-DVLM_RC_OUT=${out}" -P "${_VLM_RC_CONVERT}"
            DEPENDS "${abs}" ${inputs} "${_VLM_RC_CONVERT}"
            COMMENT "Converting resource script ${script}"
            VERBATIM)
        target_sources(${target} PRIVATE "${out}")
        set_property(SOURCE "${out}" APPEND PROPERTY INCLUDE_DIRECTORIES "${dir}")
    endforeach()
endfunction()
