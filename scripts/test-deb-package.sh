#!/usr/bin/env bash
# Tests the Debian package of the command-line tool on this machine:
# - lintian reports no error and no warning;
# - installed with apt-get, the tool names the version, takes a message
#   through ids add, encrypt and decrypt in a temporary data folder
#   (scripts/demo.sh), and man finds its manual page;
# - bash-completion loads the completion on demand, which completes the
#   commands, the stored identifications after --to and ids remove, and
#   file names;
# - purged, the package leaves none of its files or folders behind.
# It installs and removes marrowvane, so it refuses to run where the package
# or any of its files is installed already. Run by scripts/test-release.sh.
# Usage: scripts/test-deb-package.sh PACKAGE-FILE
set -euo pipefail
package=$(realpath "${1:?usage: test-deb-package.sh PACKAGE-FILE}")
cd "$(dirname "$0")/.."
source scripts/common.sh
source scripts/release-common.sh

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -y -qq "$@" >/dev/null; }
known_to_dpkg() { dpkg -s marrowvane >/dev/null 2>&1; }

lintian --fail-on error,warning "$package" || fail "lintian found the faults above in $package"

! known_to_dpkg || fail "marrowvane is installed on this machine: remove it to run this test"
# The package's files and folders, which the purge must remove again; of
# them only shared folders such as /usr/share/doc may be here already. (A
# file here already would be overwritten and then removed, and a folder of
# the package's own would hide what the purge leaves in it.)
new_paths=()
while IFS= read -r path; do
  if [ ! -e "$path" ]; then
    new_paths+=("$path")
  elif [ ! -d "$path" ] || [[ $path == */marrowvane ]]; then
    fail "$path exists already: remove it to run this test"
  fi
done < <(dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\.||; s|/$||' | grep .)
[ ${#new_paths[@]} -gt 0 ] || fail "the package holds nothing"

work=$(mktemp -d)
cleanup() {
  if known_to_dpkg; then apt_get purge marrowvane; fi
  rm -rf "$work"
}
trap cleanup EXIT
apt_get install "$package"

[ "$(command -v marrowvane)" = /usr/bin/marrowvane ] || fail "the package has no /usr/bin/marrowvane on the PATH"
[ "$(marrowvane --version)" = "marrowvane $version" ] || fail "the installed tool does not name version $version"
scripts/demo.sh /usr/bin/marrowvane >/dev/null || fail "the installed tool's round trip through ids add, encrypt and decrypt"
[ "$(man -w marrowvane)" = /usr/share/man/man1/marrowvane.1.gz ] || fail "man does not find the manual page"

# complete WORD...: what the installed completion offers for the last WORD,
# sorted, on one line; loaded as bash-completion loads it at the first Tab.
complete_words() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion marrowvane || { echo "bash-completion finds no completion of marrowvane" >&2; exit 1; }
    function=$(complete -p marrowvane | sed -n "s/^complete -F \([^ ]*\) marrowvane$/\1/p")
    [ -n "$function" ] || { echo "no completion function: $(complete -p marrowvane)" >&2; exit 1; }
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT=${#COMP_LINE}
    "$function" marrowvane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "
  ' complete_words "$@"
}
# expect_completion OFFERS WORD...: the completion of the command line
# WORD... offers OFFERS.
expect_completion() {
  local offers
  offers=$(complete_words "${@:2}") || fail "completing \"${*:2}\""
  [ "$offers" = "$1" ] || fail "completing \"${*:2}\" offers \"$offers\", not \"$1\""
}
data=$work/data
mkdir "$data"
printf 'correct horse battery staple\n' | marrowvane ids add Bob --data-dir "$data"
printf 'a different mutual passphrase\n' | marrowvane ids add Carol --data-dir "$data"
touch "$work/message.txt"
expect_completion "encrypt" marrowvane e
expect_completion "lock" marrowvane l
expect_completion "--seal" marrowvane lock --se
expect_completion "Bob Carol" marrowvane encrypt --data-dir "$data" --to ''
expect_completion "Carol" marrowvane ids --data-dir "$data" remove C
expect_completion "$work/message.txt" marrowvane decrypt "$work/mess"
echo "The package installs; the tool, its manual page and its completion work."

apt_get purge marrowvane
for path in "${new_paths[@]}"; do
  [ ! -e "$path" ] || fail "the purge left $path"
done
echo "The package purges without a trace."
