#!/usr/bin/env bash
# The desktop program's footprint under Wine, measured by hand (not a test):
# the time from the start of marrowvane.exe to its main window shown, and its
# memory after the start, after encrypting the largest message (19,500
# characters) in Wine's notepad and after decrypting it into the display
# window. Memory is read twice: the working set as Windows reports it
# (GetProcessMemoryInfo, inside Wine) and the resident set of the Linux
# process that runs the program (VmRSS), which also holds Wine's own code.
# Usage, after cmake --build --preset windows --target window_probe:
#   bench/desktop_footprint.sh [STARTS]   (default 5 timed starts)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-5}
source "$root/scripts/wine-env.sh"
desktop=$(mktemp -d)
trap 'stop_wine_desktop; rm -rf "$desktop"' EXIT
start_wine_desktop "$desktop"
source "$root/tests/program/session.sh" "$root/build/windows/program" "$root/build/windows/tests/program/window_probe.exe"
trap 'end_session; stop_wine_desktop; rm -rf "$desktop"' EXIT

megabytes() { awk -v bytes="$1" 'BEGIN { printf "%.1f MB", bytes / 1048576 }'; }

# linux_pid EXE: the Linux process of the program EXE in this prefix; nothing when there is none.
linux_pid() {
  local pid
  for pid in $(pgrep -f "$1"); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return
    fi
  done
}
program_ended() { [ -z "$(linux_pid marrowvane.exe)" ]; }

# report_memory WHEN WINDOW EXE: the memory of the process EXE owning the shown WINDOW.
report_memory() {
  local working_set peak rss pid
  sleep 2  # let the program settle
  read -r working_set peak <<<"$(probe memory "$2" | tr -d '\r')"
  pid=$(linux_pid "$3")
  [ -n "$pid" ] || fail "no Linux process of $3"
  rss=$(awk '/^VmRSS/ { print $2 * 1024 }' "/proc/$pid/status")
  printf '%-37s working set %s (peak %s); Linux VmRSS %s\n' "$1:" "$(megabytes "$working_set")" \
    "$(megabytes "$peak")" "$(megabytes "$rss")"
}

start_target Notepad notepad
probe move Notepad 0 330 400 300
prepare_program 600 20 "Alice Archer" "Bob Brennan"
program_path=$(windows_path "$program/marrowvane.exe")

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
for run in $(seq "$starts"); do
  # Into a file: the program inherits the probe's output and holds a pipe open.
  probe start-timed "$program_path" TForm1 >"$work/started.txt"
  read -r milliseconds _ <"$work/started.txt"
  echo "start $run: main window shown after $milliseconds ms"
  [ "$run" = "$starts" ] && break
  click_at $(probe centre TForm1/SpeedButton3)
  wait_until 10 "Quit ends the program" program_ended
done
report_memory "after the start" TForm1 marrowvane.exe

# 300 lines of 65 characters: the message limit, line breaks not counted.
awk 'BEGIN { for (i = 0; i < 300; ++i) { line = sprintf("%03d ", i); while (length(line) < 65) line = line "abcdefghij"; printf "%s\r\n", substr(line, 1, 65) } }' >"$work/largest.txt"
probe set-text Notepad/Edit "$(windows_path "$work/largest.txt")"
click_at $(probe centre TForm1/SpeedButton10)  # the plus button: stay after the operation
click_at $(probe item-centre TForm1/ListBox1 1)
wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
block_in_notepad() { probe text Notepad/Edit | head -n 1 | grep -q 'Begin Marrowvane Message'; }
click_at $(probe centre Notepad/Edit)
wait_until 30 "the block in notepad" block_in_notepad
report_memory "after encrypting 19,500 characters" TForm1 marrowvane.exe

click_at $(probe centre TForm1/SpeedButton1)
wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
click_at $(probe centre Notepad/Edit)
display_shows_text() { probe text TMVDisplay/Memo1 2>/dev/null | head -n 1 | grep -q '^000 '; }
wait_for_window TMVDisplay
wait_until 30 "the text in the display" display_shows_text
report_memory "after decrypting it (display shown)" TMVDisplay marrowvane.exe

# For comparison, what Wine takes for other programs: its notepad, and the
# smallest windowed program we have (one window with one edit control).
report_memory "Wine's notepad" Notepad notepad.exe
: >"$work/pane.txt"
start "$(dirname "$probe_exe")/keystroke_target.exe" "$(windows_path "$work/pane.txt")"
target_classes+=(KeystrokeTarget)
wait_for_window KeystrokeTarget
report_memory "keystroke_target (one edit window)" KeystrokeTarget keystroke_target.exe
