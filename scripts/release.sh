#!/usr/bin/env bash
# Makes the release files from the checkout:
#   dist/marrowvane-VERSION-windows-x64-setup.exe  the installer of the program
#                                                (packaging/windows-installer.nsi)
#   dist/marrowvane-VERSION-windows-x64.zip      the program folder as the build
#                                                writes it, README.txt, LICENSE.txt
#   dist/marrowvane-VERSION-linux-x86_64.tar.gz  the command-line tool, its
#                                                manual page and bash completion,
#                                                as cmake --install lays them
#                                                out, and LICENSE
#   dist/marrowvane_VERSION_amd64.deb            the same tool as a Debian
#                                                package (scripts/deb-package.sh)
# Reproducible: the same commit gives the same bytes. Every file carries the
# time of the last commit, entries are in name order, owners, modes and
# compression headers carry nothing of the machine, the compilers see source
# paths relative to the checkout, and the Windows linker writes no time stamp;
# the installer stores no file times.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh release

source scripts/release-common.sh
epoch=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH=$epoch TZ=UTC LC_ALL=C
release_flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DMV_BUILD_TESTS=OFF
               "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$PWD=.")

scripts/libsodium-windows.sh
cmake -S . -B build/release-windows "${release_flags[@]}" --toolchain cmake/toolchain-mingw64.cmake --no-warn-unused-cli \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp >/dev/null
cmake --build build/release-windows
cmake -S . -B build/release-linux "${release_flags[@]}" >/dev/null
cmake --build build/release-linux --target marrowvane

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
windows=$stage/windows/marrowvane-$version
linux=$stage/linux/marrowvane-$version
mkdir -p "$windows" "$linux"

cp -r build/release-windows/program/. "$windows"
sed "s/@PROJECT_VERSION@/$version/g; s/\$/\r/" docs/windows-readme.txt >"$windows/README.txt"
sed 's/$/\r/' LICENSE >"$windows/LICENSE.txt"
cmake --install build/release-linux --component tool --prefix "$linux" >/dev/null
cp LICENSE "$linux/LICENSE"

normalise "$stage/windows"
normalise "$stage/linux"

mkdir -p dist
rm -f "$setup_file" "$zip_file" "$tar_file" "$deb_file"
LC_ALL=C.UTF-8 makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" \
  -DCOPYRIGHT="$(sed -n 's/^Copyright (c) //p' LICENSE)" -DPROGRAM_FOLDER="$windows" \
  -DICON="$PWD/build/release-windows/src/ui/marrowvane.ico" -DOUTFILE="$setup_file" \
  packaging/windows-installer.nsi >/dev/null
(cd "$stage/windows" && find . -mindepth 1 | sed 's|^\./||' | sort | zip -q -X -9 "$zip_file" -@)
tar -C "$stage/linux" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
  -cf - "marrowvane-$version" | gzip -n -9 >"$tar_file"
scripts/deb-package.sh build/release-linux "$deb_file"
sha256sum "$setup_file" "$zip_file" "$tar_file" "$deb_file" | sed "s|$PWD/||"
