# Relocatable package: headers under include/, import libraries under lib/,
# DLLs under bin/, and a CMake package configuration, so that a host does
#   find_package(Vlm CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE Vlm::Vlm)
include(CMakePackageConfigHelpers)

install(TARGETS vmfc vmfcmain Vlm EXPORT VlmTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/mfc/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.rc")
install(EXPORT VlmTargets NAMESPACE Vlm:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Vlm)

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VlmConfig.cmake.in
    ${CMAKE_BINARY_DIR}/VlmConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Vlm)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VlmConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VlmConfig.cmake ${CMAKE_BINARY_DIR}/VlmConfigVersion.cmake
    ${CMAKE_SOURCE_DIR}/cmake/VlmResources.cmake ${CMAKE_SOURCE_DIR}/cmake/VlmRcConvert.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Vlm)
