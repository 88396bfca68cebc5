# Sourced by the release scripts from the checkout's root, so that each of
# these is written once: the version, the release files' names, and the
# normalising of a staged folder.

# The program's version, from the project() line of CMakeLists.txt, the one
# place where it is set.
version=$(sed -n 's/^project(marrowvane VERSION \([0-9.]*\) .*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt")

# The release files of scripts/release.sh.
setup_file=$PWD/dist/marrowvane-$version-windows-x64-setup.exe
zip_file=$PWD/dist/marrowvane-$version-windows-x64.zip
tar_file=$PWD/dist/marrowvane-$version-linux-x86_64.tar.gz
deb_file=$PWD/dist/marrowvane_${version}_amd64.deb

# normalise FOLDER: modes and times that depend on nothing but the commit
# (SOURCE_DATE_EPOCH): folders and programs 755, other files 644.
normalise() {
  find "$1" -type d -exec chmod 755 {} +
  find "$1" -type f -exec chmod 644 {} +
  find "$1" -type f \( -name '*.exe' -o -name '*.dll' -o -name '*.DLL' -o -path '*/bin/*' \) -exec chmod 755 {} +
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}
