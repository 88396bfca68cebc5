# libsodium, for the sealed forms: Debian's libsodium-dev natively; for the
# cross-built Windows program the static library that
# scripts/libsodium-windows.sh builds from Debian's source (linked in, so the
# program folder stays the whole installation). On Windows itself (MSYS2),
# pkg-config finds the toolchain's own libsodium.
set(MV_SODIUM_WINDOWS_PREFIX ${PROJECT_SOURCE_DIR}/build/deps/libsodium-windows
    CACHE PATH "Where scripts/libsodium-windows.sh installed libsodium for Windows")

add_library(mv_sodium INTERFACE)
if(WIN32 AND CMAKE_CROSSCOMPILING)
  if(NOT EXISTS ${MV_SODIUM_WINDOWS_PREFIX}/lib/libsodium.a)
    message(FATAL_ERROR "libsodium for Windows is missing: run scripts/libsodium-windows.sh")
  endif()
  target_include_directories(mv_sodium SYSTEM INTERFACE ${MV_SODIUM_WINDOWS_PREFIX}/include)
  target_compile_definitions(mv_sodium INTERFACE SODIUM_STATIC)
  # advapi32 holds the random source libsodium 1.0.18 calls on Windows.
  target_link_libraries(mv_sodium INTERFACE ${MV_SODIUM_WINDOWS_PREFIX}/lib/libsodium.a advapi32)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium>=1.0.18)
  target_link_libraries(mv_sodium INTERFACE PkgConfig::SODIUM)
  if(WIN32)
    target_compile_definitions(mv_sodium INTERFACE SODIUM_STATIC)
  endif()
endif()
