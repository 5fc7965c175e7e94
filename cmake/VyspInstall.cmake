include(CMakePackageConfigHelpers)

install(EXPORT vyspTargets NAMESPACE vysp:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/vysp)
configure_package_config_file(cmake/vyspConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/vyspConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/vysp
  PATH_VARS VYSP_INSTALL_ROOT_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/vyspConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/vyspConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/vyspConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/vysp)
