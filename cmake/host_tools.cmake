# The tools that the Windows build runs on the build machine: the writers of
# the data files of a new installation and of the program's icon. A cross
# build cannot run its own tools, so a native build of this source tree, with
# these tools only, provides them; a build on Windows runs its own.
#   MV_NEW_INSTALLATION_TOOL, MV_WRITE_PROGRAM_ICON_TOOL: the tools to run
#   mv_host_tool_dependency(TARGET): TARGET needs them built first
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(host_build_dir ${CMAKE_BINARY_DIR}/host-tools)
  set(MV_NEW_INSTALLATION_TOOL ${host_build_dir}/src/store/mv_new_installation${CMAKE_HOST_EXECUTABLE_SUFFIX})
  set(MV_WRITE_PROGRAM_ICON_TOOL ${host_build_dir}/src/ui/pictures/mv_write_program_icon${CMAKE_HOST_EXECUTABLE_SUFFIX})
  ExternalProject_Add(mv_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_build_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCH=OFF -DMV_BUILD_FUZZ=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target mv_new_installation mv_write_program_icon
    # Let the host build decide whether a tool is out of date; a tool's time
    # stamp changes only when it is linked again.
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${MV_NEW_INSTALLATION_TOOL} ${MV_WRITE_PROGRAM_ICON_TOOL}
    INSTALL_COMMAND "")
else()
  set(MV_NEW_INSTALLATION_TOOL mv_new_installation)
  set(MV_WRITE_PROGRAM_ICON_TOOL mv_write_program_icon)
endif()

function(mv_host_tool_dependency target)
  if(CMAKE_CROSSCOMPILING)
    add_dependencies(${target} mv_host_tools)
  endif()
endfunction()
