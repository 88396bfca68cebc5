# cmake --install on Linux: the command-line tool, its manual page and its bash
# completion, where bash-completion looks for it beside the tool's prefix
# (component "tool", what the release archives and the Debian package hold),
# and the desktop program where it was built (component "desktop").
# (The Windows program is shipped as its folder and as an installer of it: see
# scripts/release.sh.)
include(GNUInstallDirs)
configure_file(${PROJECT_SOURCE_DIR}/docs/man/marrowvane.1.in ${CMAKE_BINARY_DIR}/man/marrowvane.1 @ONLY)
install(TARGETS marrowvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tool)
install(FILES ${CMAKE_BINARY_DIR}/man/marrowvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
install(FILES ${PROJECT_SOURCE_DIR}/completion/marrowvane.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME marrowvane COMPONENT tool)
# Only once built: the tool built alone (--target marrowvane) installs alone.
if(MV_GTK3)
  install(TARGETS marrowvane_desktop_gtk3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop OPTIONAL)
endif()
