# The data files of a new installation, written into the program folder by
# mv_new_installation at build time; written again only when one is missing or
# the tool has changed. A cross build cannot run its own tool, so a native
# build of this source tree, with that tool only, provides one for the build
# machine.
set(mv_data_files ${MV_PROGRAM_DIR}/regwins.mvd ${MV_PROGRAM_DIR}/sgnypt.mvd ${MV_PROGRAM_DIR}/prefs.mvd)

if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(host_build_dir ${CMAKE_BINARY_DIR}/host-tools)
  set(new_installation ${host_build_dir}/src/store/mv_new_installation${CMAKE_HOST_EXECUTABLE_SUFFIX})
  ExternalProject_Add(mv_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_build_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCH=OFF -DMV_BUILD_FUZZ=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target mv_new_installation
    # Let the host build decide whether the tool is out of date; the tool's
    # time stamp changes only when it is linked again.
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${new_installation}
    INSTALL_COMMAND "")
else()
  set(new_installation mv_new_installation)
endif()

add_custom_command(OUTPUT ${mv_data_files}
  COMMAND ${new_installation} ${MV_PROGRAM_DIR}
  DEPENDS ${new_installation}
  COMMENT "Writing the data files of a new installation into ${MV_PROGRAM_DIR}"
  VERBATIM)
add_custom_target(mv_program_data ALL DEPENDS ${mv_data_files})
if(CMAKE_CROSSCOMPILING)
  add_dependencies(mv_program_data mv_host_tools)
endif()
