#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [build|test|desktop|windows|linux-desktop|capture-programs|sodium-windows|release]
#   test adds the test, fuzz and benchmark tools and the mail programs that
#   the tests put blocks through (without their recommendations, which would
#   bring a mail server); desktop the cross compiler
#   and Wine, to build the desktop program and run it; windows adds to those a
#   virtual display, xdotool to drive it, ImageMagick for pictures of it and
#   Ghostscript for a printer's description and to read back what it printed,
#   procps to end a scenario's processes;
#   linux-desktop GTK 3, libayatana-appindicator3 (the notification-area
#   icon), libatspi, Xlib and XTest to build the Linux desktop program and
#   its forms backend natively (its input, mouse hook and hotkeys on X11,
#   other programs' text widgets through the accessibility bus), the
#   Liberation fonts that its windows are set in, and to test them a virtual
#   display, xdotool to drive it, xev (x11-utils) as another program,
#   Ghostscript to read back what it printed, and a session bus with the
#   accessibility bus and Python's AT-SPI bindings to read the program's
#   windows as another program would, a window manager (openbox, with xprop
#   from x11-utils) and the editors whose text widgets the platform is tested
#   on (mousepad, featherpad, firefox-esr, chromium), and xclip to copy to the clipboard as
#   the user would;
#   capture-programs the programs whose windows the Linux program's capture
#   scenarios encrypt in (mousepad, featherpad, Claws Mail, Firefox ESR,
#   Chromium, Thunderbird), a window manager (openbox), xprop (x11-utils)
#   and procps to end each program's session, without their recommendations
#   (the packages themselves are some 245 MB to download, the browsers and
#   Thunderbird about 80 MB each, before the libraries they bring);
#   release the cross compiler, Wine, the virtual display, zip, NSIS for the
#   installer and groff, git for the time of the last commit that the
#   release files carry, and to make the Debian package, check it and try it
#   installed: dpkg-dev, lintian, man-db and bash-completion; sodium-windows
#   what cross-building libsodium from Debian's source package needs
#   (scripts/libsodium-windows.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(g++ cmake ninja-build pkg-config libsodium-dev)
lean=()
case "${1:-build}" in
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev libssl-dev libgcrypt20-dev pkg-config clang libclang-rt-14-dev jq python3-nacl)
        lean+=(python3 tmux mutt neomutt alpine procmail maildrop s-nail less w3m lynx elinks links html2text pandoc par vim-nox emacs-nox) ;;
  desktop) packages+=(g++-mingw-w64-x86-64-posix wine wine64) ;;
  windows) packages+=(googletest g++-mingw-w64-x86-64-posix wine wine64 xvfb xdotool imagemagick x11-apps ghostscript procps) ;;
  linux-desktop) packages+=(libgtk-3-dev libayatana-appindicator3-dev libatspi2.0-dev libx11-dev libxtst-dev xvfb openbox x11-utils mousepad
                            featherpad firefox-esr chromium xdotool ghostscript dbus-daemon libglib2.0-bin at-spi2-core
                            python3-pyatspi xclip fonts-liberation) ;;
  capture-programs) lean+=(mousepad featherpad claws-mail firefox-esr chromium thunderbird openbox x11-utils procps) ;;
  sodium-windows) packages+=(g++-mingw-w64-x86-64-posix dpkg-dev autoconf automake libtool make) ;;
  release) packages+=(googletest g++-mingw-w64-x86-64-posix wine wine64 xvfb xdotool zip unzip nsis groff-base git
                      dpkg-dev lintian man-db bash-completion) ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for package in "${packages[@]}"; do installed "$package" || missing+=("$package"); done
missing_lean=()
for package in "${lean[@]}"; do installed "$package" || missing_lean+=("$package"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]} ${missing_lean[*]}"
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if [ ${#missing_lean[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_lean[@]}" >/dev/null
fi
