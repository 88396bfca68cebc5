# Sourced by the scripts and by the desktop scenarios, so that each of these
# is written once: the locale, failing with a message, a bounded wait, and a
# build by preset.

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

# build_preset PRESET [BUILD-OPTIONS...]: configures the build folder of
# PRESET (CMakePresets.json) and builds it, or with --target only part of it.
build_preset() {
  # The Windows build links a libsodium cross-built from Debian's source.
  [ "$1" != windows ] || scripts/libsodium-windows.sh
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$@"
}
