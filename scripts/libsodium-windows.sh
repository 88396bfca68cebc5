#!/usr/bin/env bash
# Cross-builds libsodium for the Windows build, once: the source of Debian's
# own package (fetched through a private apt configuration with a deb-src
# line, so the machine's sources stay as they are), built static with
# mingw-w64 into build/deps/libsodium-windows, where CMake's windows preset
# links it. Usage: scripts/libsodium-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

version=1.0.18
prefix=$PWD/build/deps/libsodium-windows
[ -f "$prefix/lib/libsodium.a" ] && exit 0
scripts/install-deps.sh sodium-windows

work=$PWD/build/deps/libsodium-source
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
cat >"$work/apt/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SOURCES
apt_private=(-o APT::Sandbox::User=root -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::Archives="$work/apt/archives"
             -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="" -o Debug::NoLocking=1)
apt-get "${apt_private[@]}" -qq update
(cd "$work" && apt-get "${apt_private[@]}" -qq source libsodium >/dev/null)

source_dir=$(find "$work" -maxdepth 1 -type d -name "libsodium-$version*" | head -n 1)
[ -n "$source_dir" ] || fail "apt-get source libsodium gave no source folder in $work"
cd "$source_dir"
./autogen.sh -s >/dev/null 2>&1
./configure --host=x86_64-w64-mingw32 --disable-shared --enable-static --prefix="$prefix" \
  CC=x86_64-w64-mingw32-gcc-posix >/dev/null 2>&1
make -j"$(nproc)" >/dev/null 2>&1
make install >/dev/null
echo "libsodium $version for Windows: $prefix/lib/libsodium.a"
