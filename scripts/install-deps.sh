#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [build|test|desktop|windows|release]
#   test adds the test, fuzz and benchmark tools; desktop the cross compiler
#   and Wine, to build the desktop program and run it; windows adds to those a
#   virtual display, xdotool to drive it, ImageMagick for pictures of it and
#   Ghostscript for a printer's description and to read back what it printed,
#   procps to end a scenario's processes;
#   release the cross compiler, Wine, the virtual display, zip and groff, and
#   to make the Debian package, check it and try it installed: dpkg-dev,
#   lintian, man-db and bash-completion; sodium-windows what cross-building
#   libsodium from Debian's source package needs (scripts/libsodium-windows.sh).
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libsodium-dev)
case "${1:-build}" in
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev libssl-dev libgcrypt20-dev pkg-config clang libclang-rt-14-dev jq python3-nacl) ;;
  desktop) packages+=(g++-mingw-w64-x86-64-posix wine wine64) ;;
  windows) packages+=(googletest g++-mingw-w64-x86-64-posix wine wine64 xvfb xdotool imagemagick x11-apps ghostscript procps) ;;
  sodium-windows) packages+=(g++-mingw-w64-x86-64-posix dpkg-dev autoconf automake libtool make) ;;
  release) packages+=(googletest g++-mingw-w64-x86-64-posix wine wine64 xvfb xdotool zip unzip groff-base
                      dpkg-dev lintian man-db bash-completion) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
