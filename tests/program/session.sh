# Sourced by each scenario: a private copy of the program folder, the
# programs a scenario starts (all stopped at its end), the probe, the pointer
# and bounded waits.
# Arguments of the scenario: PROGRAM_DIR PROBE_EXE. Needs DISPLAY and
# WINEPREFIX (scripts/test-windows.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/program-folder.sh"
: "${DISPLAY:?needs the virtual display of scripts/test-windows.sh}"
: "${WINEPREFIX:?needs the Wine prefix of scripts/test-windows.sh}"
installed_program=$1
probe_exe=$2

work=$(mktemp -d)
program=$work/program
started_pids=()
target_classes=()
end_session() {
  local pid class
  for class in "${target_classes[@]}"; do
    probe close "$class" || true
    for _ in $(seq 25); do [ "$(probe count "$class")" = 0 ] && break; sleep 0.2; done
  done
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap end_session EXIT

# expect DESCRIPTION WANTED ACTUAL
expect() {
  [ "$3" = "$2" ] || fail "$1: wanted '$2', got '$3'"
}

probe() { wine "$probe_exe" "$@"; }

probe_says() {
  local wanted=$1
  shift
  [ "$(probe "$@" 2>/dev/null)" = "$wanted" ]
}

# A new start can take Wine many seconds on a busy machine.
wait_for_window() { wait_until 30 "a window of class $1" window_shown "$1"; }
window_shown() { [ "$(probe count "$1")" -ge 1 ]; }

# start PROGRAM ARGUMENTS...: starts it under Wine; its PID in $started_pid.
start() {
  wine "$@" >/dev/null 2>&1 &
  started_pid=$!
  started_pids+=("$started_pid")
}

# start_target CLASS PROGRAM: another program, closed at the end by its window
# of CLASS, since the PID of `wine write` is not wordpad's.
start_target() {
  start "$2"
  target_classes+=("$1")
  wait_for_window "$1"
}

start_program() { start "$program/marrowvane.exe"; }

# decrypt_from WINDOW: clicks Decrypt in the running program's main window,
# then WINDOW, which holds a block.
decrypt_from() {
  click_at $(probe centre TForm1/SpeedButton1)
  wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
  click_at $(probe centre "$1")
}

wait_for_exit() {
  wait_until "$2" "process $1 ends" process_ended "$1"
}
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# prepare_program LEFT TOP NAME...: a copy of the installed program folder
# whose store holds the identifications NAME... and whose preferences place
# the main window at LEFT, TOP.
prepare_program() {
  copy_program_folder "$installed_program" "$program" "${@:3}"
  write_window_position "$1" "$2"
}

# Lines 5 and 6 of prefs.mvd, ended by CR LF as the others.
write_window_position() {
  { head -n 4 "$program/prefs.mvd"; printf '%s\r\n%s\r\n' "$1" "$2"; } >"$work/prefs.mvd"
  mv "$work/prefs.mvd" "$program/prefs.mvd"
}

write_operation_delay() {
  sed -i "2s/.*/$1\r/" "$program/prefs.mvd"
}

# Line N of prefs.mvd without its CR LF.
preference_line() { sed -n "$1{s/\r\$//;p}" "$program/prefs.mvd"; }

# screenshot NAME CLASS: a picture of the client area of the top-level window
# CLASS (without a window manager nobody draws its frame) as
# $MV_SCREENSHOT_DIR/NAME.png, when that folder is set.
screenshot() {
  [ -n "${MV_SCREENSHOT_DIR:-}" ] || return 0
  local left top width height client_width client_height border
  read -r left top width height client_width client_height _ < <(probe geometry "$2")
  border=$(((width - client_width) / 2))
  mkdir -p "$MV_SCREENSHOT_DIR"
  /usr/bin/import -display "$DISPLAY" -window root \
    -crop "${client_width}x${client_height}+$((left + border))+$((top + height - client_height - border))" +repage \
    "$MV_SCREENSHOT_DIR/$1.png"
}

click_at() {
  xdotool mousemove "$1" "$2" click 1
}

# click_until SECONDS DESCRIPTION WINDOW COMMAND...: clicks the centre of
# WINDOW until COMMAND succeeds; a window that Wine has just mapped may not
# take the first click.
click_until() {
  local seconds=$1 description=$2 window=$3
  shift 3
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "not within $seconds s: $description"
    click_at $(probe centre "$window")
    sleep 1
  done
}

# drag FROM_X FROM_Y TO_X TO_Y: presses the left button, moves in steps, releases.
drag() {
  local step steps=10
  xdotool mousemove "$1" "$2" mousedown 1
  for step in $(seq $steps); do
    sleep 0.05
    xdotool mousemove $(($1 + ($3 - $1) * step / steps)) $(($2 + ($4 - $2) * step / steps))
  done
  sleep 0.1
  xdotool mouseup 1
}

# drag_main_window DX DY: drags the main window by its title panel.
drag_main_window() {
  local x y
  read -r x y <<<"$(probe centre TForm1/Panel1)"
  drag "$x" "$y" $((x + $1)) $((y + $2))
}

# Quit on the main window, which saves prefs.mvd, and the end of the program.
quit_main_window() {
  click_at $(probe centre TForm1/SpeedButton3)
  wait_for_exit "$started_pid" 10
}
