# vysp_library(<name> SOURCES ... HEADERS ... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per subsystem: target <name>, alias vysp::<name>, headers included as
# "<name>/file.h" from the source tree and installed below include/vysp.
function(vysp_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_HEADERS})
  add_library(vysp::${name} ALIAS ${name})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME vysp_${name} EXPORT_NAME ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/vysp>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS}
    PRIVATE $<BUILD_INTERFACE:vysp_options> ${ARG_PRIVATE_DEPS})
  install(FILES ${ARG_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vysp/${name})
  install(TARGETS ${name} EXPORT vyspTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
