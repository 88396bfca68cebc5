# Sourced by the scripts and by the desktop scenarios, so that each of these
# is written once: the locale, failing with a message, a bounded wait, a
# virtual display, and a build by preset.

# One UTF-8 locale for the scripts and every program they drive, whatever the
# machine's: a new Debian has none set (POSIX), in which xdotool cannot type a
# character beyond ASCII and Wine takes no UTF-8 code page for Unix text.
# C.UTF-8 is part of every Debian, without the locales package.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE

# fail MESSAGE...: says what failed and ends the script.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls until COMMAND succeeds;
# fails after SECONDS with DESCRIPTION.
wait_until() {
  local seconds=$1 description=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "not within $seconds s: $description"
    sleep 0.2
  done
}

# start_virtual_display FOLDER: an Xvfb of 1024x768 on a free number, its
# number kept in FOLDER; sets DISPLAY, and virtual_display_pid to its id.
start_virtual_display() {
  # Xvfb takes a free number itself and writes it once it accepts clients: a
  # number may be taken by a socket in the abstract namespace whose lock file
  # lies in another /tmp (of a chroot or a container on the same machine).
  # It never resets: a reset, when the last client leaves, refuses a client
  # that connects meanwhile (measured: 29 of 10,000 quick reconnections).
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
  virtual_display_pid=$!
  wait_until 10 "Xvfb starts" test -s "$1/display"
  export DISPLAY=:$(head -n 1 "$1/display")
}

# build_preset PRESET [BUILD-OPTIONS...]: configures the build folder of
# PRESET (CMakePresets.json) and builds it, or with --target only part of it.
build_preset() {
  # The Windows build links a libsodium cross-built from Debian's source.
  [ "$1" != windows ] || scripts/libsodium-windows.sh
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$@"
}
