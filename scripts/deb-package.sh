#!/usr/bin/env bash
# Makes PACKAGE-FILE, the Debian package of the command-line tool, from a Linux
# release build:
#     /usr/bin/marrowvane, stripped
#     /usr/share/man/man1/marrowvane.1.gz
#     /usr/share/bash-completion/completions/marrowvane
#     /usr/share/doc/marrowvane/copyright     LICENSE in Debian's copyright format
#     /usr/share/doc/marrowvane/changelog.gz  an entry for this version
# The control fields are those of packaging/deb-control.in, with the version
# of scripts/release-common.sh and the dependencies that dpkg-shlibdeps reads
# from the binary. Reproducible under release.sh's SOURCE_DATE_EPOCH: times,
# modes, owners and compression depend on nothing but the commit.
# Usage: scripts/deb-package.sh BUILD-FOLDER PACKAGE-FILE (run by release.sh)
set -euo pipefail
build=$(realpath -m "${1:?usage: deb-package.sh BUILD-FOLDER PACKAGE-FILE}")
package=$(realpath -m "${2:?usage: deb-package.sh BUILD-FOLDER PACKAGE-FILE}")
cd "$(dirname "$0")/.."
source scripts/release-common.sh
: "${SOURCE_DATE_EPOCH:?set it to the time of the commit, as release.sh does}"

control_template=packaging/deb-control.in
maintainer=$(sed -n 's/^Maintainer: //p' "$control_template")

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# dpkg-shlibdeps expects a source tree: debian/control, and the package's
# files under debian/PACKAGE beside its DEBIAN folder.
root=$stage/debian/marrowvane
mkdir -p "$root/DEBIAN"
touch "$stage/debian/control"

DESTDIR=$root cmake --install "$build" --component tool --prefix /usr >/dev/null
# As Debian's own packages are stripped: no symbols, no compiler notes.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/marrowvane"
gzip -9n "$root/usr/share/man/man1/marrowvane.1"

doc=$root/usr/share/doc/marrowvane
mkdir -p "$doc"
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: marrowvane"
  echo
  echo "Files: *"
  sed -n 's/^Copyright (c) /Copyright: /p' LICENSE
  echo "License: Expat"
  # The licence's text after its copyright line, as a continuation field.
  sed '1,/^Copyright/d' LICENSE | sed '1{/^$/d}; s/^$/./; s/^/ /'
} >"$doc/copyright"
{
  echo "marrowvane ($version) unstable; urgency=medium"
  echo
  echo "  * Release $version, made from commit $(git rev-parse --short=12 HEAD)."
  echo
  echo " -- $maintainer  $(date -R -u -d "@$SOURCE_DATE_EPOCH")"
} | gzip -9n >"$doc/changelog.gz"

depends=$(cd "$stage" && dpkg-shlibdeps -O debian/marrowvane/usr/bin/marrowvane)
depends=${depends#shlibs:Depends=}
# As dpkg-gencontrol counts it: each file's size in KiB rounded up, and 1 for
# every other entry.
installed_size=$(find "$root/usr" -printf '%y %s\n' |
  awk '{ size += ($1 == "f") ? int(($2 + 1023) / 1024) : 1 } END { print size }')

sed "s/@VERSION@/$version/; s/@INSTALLED_SIZE@/$installed_size/; s/@DEPENDS@/$depends/" \
  "$control_template" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f | sort | xargs md5sum) >"$root/DEBIAN/md5sums"
normalise "$root"

mkdir -p "$(dirname "$package")"
# dpkg-deb takes the time stamps from SOURCE_DATE_EPOCH and orders the
# entries by name; owners are root's, whoever builds.
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
