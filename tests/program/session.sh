# Sourced by each scenario: a private copy of the program folder, the
# programs a scenario starts (all stopped at its end), the probe, the pointer
# and bounded waits; then steps.sh, a user's steps with the program.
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

# Each step goes to a trace; a scenario that fails prints its last steps.
trace=$work/trace
exec {trace_fd}>"$trace"
BASH_XTRACEFD=$trace_fd
PS4='+ ${SECONDS}s ${BASH_SOURCE[0]##*/}:${LINENO}: '
set -x

# end_descendants PID [SPARED]: ends every process below PID, the deepest
# first, except SPARED and its own.
end_descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    [ "$child" != "${2:-}" ] || continue
    end_descendants "$child" "${2:-}"
    kill "$child" 2>/dev/null || true
  done
}

# A scenario that runs past its time stops itself, before CTest would end it
# without printing anything: the step that hangs is ended, and the scenario
# fails with its last steps. MV_SCENARIO_SECONDS comes from CTest.
scenario_seconds=${MV_SCENARIO_SECONDS:-150}
(
  sleep "$scenario_seconds"
  echo "FAIL: the scenario ran past $scenario_seconds s" >&2
  kill -TERM $$
  end_descendants $$ "$BASHPID"
) &
watchdog_pid=$!
trap 'exit 143' TERM

end_session() {
  local status=$? pid class
  set +x
  end_descendants "$watchdog_pid"
  kill "$watchdog_pid" 2>/dev/null || true
  if [ "$status" != 0 ]; then
    echo "The scenario's last steps:" >&2
    grep -v -e " session.sh:" -e " common.sh:" "$trace" | tail -n 12 >&2
  fi
  # Ended, not closed: a target with a changed text would ask whether to save
  # it, and a later scenario would find the question. `wine write` is not
  # wordpad's process, so the windows name the processes.
  for class in "${target_classes[@]}"; do probe end-processes "$class" || true; done
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started_pids[@]}"; do
    for _ in $(seq 25); do process_ended "$pid" && break; sleep 0.2; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap end_session EXIT

# expect DESCRIPTION WANTED ACTUAL
expect() {
  [ "$3" = "$2" ] || fail "$1: wanted '$2', got '$3'"
}

# The probe bounds its own waits; this bounds Wine's start of it too.
probe() { timeout -k 5 40 wine "$probe_exe" "$@"; }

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

# start_target CLASS LEFT PROGRAM [ARGUMENTS...]: another program, its window
# of CLASS moved to LEFT, 330 at 400 x 300, below the main window. Targets
# start before the program: a window mapped later covers the topmost one.
# Closed at the end by that window, since the PID of `wine write` is not
# wordpad's.
start_target() {
  start "${@:3}"
  target_classes+=("$1")
  wait_for_window "$1"
  probe move "$1" "$2" 330 400 300
}

# prefix_process NAME: the PID of the latest Windows program NAME
# (notepad.exe) of this scenario's Wine prefix, none if there is none. The
# machine may run the same program for other users and runs, and the PID of
# `wine notepad` is not notepad's, so the prefix in the process's environment
# tells which one the scenario started.
prefix_process() {
  local pid candidates
  # The kernel keeps 15 characters of a process name.
  candidates=$(pgrep -d, -x "${1:0:15}") || return 0
  for pid in $(ps -o pid= --sort=-start_time -p "$candidates"); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return
    fi
  done
}

# process_memory PID FILE: every readable and writable mapping of process
# PID (heap, stacks, data; not its code and constants) into FILE, as
# /proc/PID/maps lists them. Ranges that cannot be read are left out.
process_memory() {
  local range permissions start end
  : >"$2"
  while read -r range permissions _; do
    [[ $permissions == rw* ]] || continue
    start=$((16#${range%-*}))
    end=$((16#${range#*-}))
    dd if="/proc/$1/mem" of="$2" oflag=append conv=notrunc iflag=skip_bytes,count_bytes \
      skip="$start" count=$((end - start)) bs=1M status=none 2>/dev/null || true
  done <"/proc/$1/maps"
}

# put_text WINDOW FILE: the text of FILE into WINDOW, as by WM_SETTEXT.
put_text() { probe set-text "$1" "$(windows_path "$2")"; }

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

# write_save_folder FOLDER: the folder where the save dialog opens, line 4 of prefs.mvd.
write_save_folder() {
  folder="$(windows_path "$1")\\" awk 'NR == 4 { print ENVIRON["folder"] "\r"; next } 1' \
    "$program/prefs.mvd" >"$work/prefs.mvd"
  mv "$work/prefs.mvd" "$program/prefs.mvd"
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

# click_to_close DESCRIPTION CLASS/BUTTON: clicks BUTTON until its top-level
# window CLASS is gone.
click_to_close() { click_until 10 "$1" "$2" probe_says 0 count "${2%%/*}"; }

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh"
