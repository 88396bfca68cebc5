# Sourced by each scenario of the Linux program: a virtual display, a session
# bus with the accessibility bus on it, a data folder and runtime folder of
# the scenario's own (through the XDG variables), the programs it starts (all
# stopped at its end, by their ids), and a user's steps.
# Arguments of the scenario: PROGRAM TOOL.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/common.sh"
program_exe=$1
tool_exe=$2

work=$(mktemp -d)
started_pids=()
end_session() {
  local status=$? pid
  # What a failed scenario left on the program's windows, read before it ends.
  if [ "$status" != 0 ] && [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
    echo "The program's windows showed:" >&2
    accessible_tree 2>&1 | head -n 60 >&2 || true
  fi
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started_pids[@]}"; do
    for _ in $(seq 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  # A build with the sanitizers reports what they found in the program's log.
  if grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$work/program.log" 2>/dev/null; then
    echo "FAIL: a sanitizer reported a fault of the program" >&2
    status=1
  fi
  [ "$status" = 0 ] || { echo "The program said:" >&2; cat "$work/program.log" >&2 2>/dev/null || true; }
  rm -rf "$work"
  exit "$status"
}
trap end_session EXIT

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset MARROWVANE_DATA_DIR MARROWVANE_STORE_KEY NO_AT_BRIDGE
data_folder=$XDG_DATA_HOME/marrowvane

start_virtual_display "$work"
started_pids+=("$virtual_display_pid")
export GDK_BACKEND=x11

# The session bus and the accessibility bus, so that a scenario can read the
# program's windows as any other program of the session could.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus GTK_MODULES=gail:atk-bridge
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>&1 &
started_pids+=($!)
wait_until 10 "the session bus" test -S "$XDG_RUNTIME_DIR/bus"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
started_pids+=($!)
wait_until 10 "the accessibility bus" \
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
  >/dev/null
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null

tool() { "$tool_exe" "$@"; }

# add_id NAME PASSPHRASE: the command-line tool stores NAME.
add_id() {
  printf '%s\n' "$2" >"$work/passphrase"
  tool ids add "$1" --passphrase-file "$work/passphrase"
  rm -f "$work/passphrase"
}

# start_program: starts the program in the background, in the scenario's
# folder (where GTK's printing to a file writes by default); program_pid is
# its id.
start_program() {
  (cd "$work" && exec "$program_exe") >>"$work/program.log" 2>&1 &
  program_pid=$!
  started_pids+=("$program_pid")
}

# accessible_tree: what other programs can read of the program's windows.
accessible_tree() { timeout 20 /usr/bin/python3 "$here/accessible_tree.py" marrowvane-desktop; }
tree_holds() { accessible_tree 2>/dev/null | grep -qF -- "$1"; }
# press BUTTON [XDOTOOL-BUTTON]: clicks a button (or a table's cell) of that
# caption that shows on the screen, with the left mouse button or the one given.
press() {
  local point
  point=$(timeout 20 /usr/bin/python3 "$here/accessible_tree.py" marrowvane-desktop --locate "$1") ||
    fail "no button '$1' shows"
  xdotool mousemove $point click "${2:-1}"
  sleep 0.3
}
# press_by_bus BUTTON: presses it through the accessibility bus.
press_by_bus() {
  timeout 20 /usr/bin/python3 "$here/accessible_tree.py" marrowvane-desktop --press "$1" >/dev/null ||
    fail "no button '$1' shows"
}
# wait_for_text TEXT: until an object of the program shows TEXT.
wait_for_text() { wait_until 15 "the program shows '$1'" tree_holds "$1"; }

# The main window is borderless at its place on the desktop (no window
# manager runs): click X Y clicks at a point of its client area.
main_left=321
main_top=131
click() {
  xdotool mousemove $((main_left + $1)) $((main_top + $2)) click 1
  sleep 0.3
}
click_screen() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
}

# open_main_window: starts the program and waits until its list shows.
open_main_window() {
  start_program
  wait_for_text "Decrypt"
}

# screenshot NAME: a picture of the display, kept where MV_SCREENSHOTS says.
screenshot() {
  [ -n "${MV_SCREENSHOTS:-}" ] || return 0
  mkdir -p "$MV_SCREENSHOTS"
  import -window root "$MV_SCREENSHOTS/$1.png"
}

# expect DESCRIPTION WANTED ACTUAL
expect() {
  [ "$3" = "$2" ] || fail "$1: wanted '$2', got '$3'"
}
