# The data files of a new installation, written into the program folder by
# mv_new_installation at build time; written again only when one is missing or
# the tool has changed.
set(mv_data_files ${MV_PROGRAM_DIR}/regwins.mvd ${MV_PROGRAM_DIR}/sgnypt.mvd ${MV_PROGRAM_DIR}/prefs.mvd)
add_custom_command(OUTPUT ${mv_data_files}
  COMMAND ${MV_NEW_INSTALLATION_TOOL} ${MV_PROGRAM_DIR}
  DEPENDS ${MV_NEW_INSTALLATION_TOOL}
  COMMENT "Writing the data files of a new installation into ${MV_PROGRAM_DIR}"
  VERBATIM)
add_custom_target(mv_program_data ALL DEPENDS ${mv_data_files})
mv_host_tool_dependency(mv_program_data)
