#!/usr/bin/env bash
# The desktop program's footprint under Wine, measured by hand (not a test):
# the time from the start of marrowvane.exe to its main window shown, and to
# the program answering with its list of identifications, with a store of 2
# and one of 1,000; and its memory after the start, after encrypting the
# largest message (19,500 characters) in Wine's notepad and after decrypting
# it into the display window. Memory is read twice: the working set as
# Windows reports it (GetProcessMemoryInfo, inside Wine) and the resident set
# of the Linux process that runs the program (VmRSS), which also holds Wine's
# own code.
# Usage, after cmake --build --preset windows --target window_probe and
# cmake --build --preset ci --target marrowvane (the native command-line tool
# fills the store of 1,000: a Wine start for each would take half an hour):
#   bench/desktop_footprint.sh [STARTS]   (default 5 timed starts of each store)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-5}
native_cli=${MV_NATIVE_CLI:-$root/build/ci/src/cli/marrowvane}
[ -x "$native_cli" ] || { echo "no native marrowvane at $native_cli (set MV_NATIVE_CLI)" >&2; exit 1; }
source "$root/scripts/wine-env.sh"
desktop=$(mktemp -d)
trap 'stop_wine_desktop; rm -rf "$desktop"' EXIT
start_wine_desktop "$desktop"
source "$root/tests/program/session.sh" "$root/build/windows/program" "$root/build/windows/tests/program/window_probe.exe"
trap 'end_session; stop_wine_desktop; rm -rf "$desktop"' EXIT

megabytes() { awk -v bytes="$1" 'BEGIN { printf "%.1f MB", bytes / 1048576 }'; }

program_ended() { [ -z "$(prefix_process marrowvane.exe)" ]; }

# report_memory WHEN WINDOW EXE: the memory of the process EXE owning the shown WINDOW.
report_memory() {
  local working_set peak rss pid
  sleep 2  # let the program settle
  read -r working_set peak <<<"$(probe memory "$2" | tr -d '\r')"
  pid=$(prefix_process "$3")
  [ -n "$pid" ] || fail "no Linux process of $3"
  rss=$(awk '/^VmRSS/ { print $2 * 1024 }' "/proc/$pid/status")
  printf '%-37s working set %s (peak %s); Linux VmRSS %s\n' "$1:" "$(megabytes "$working_set")" \
    "$(megabytes "$peak")" "$(megabytes "$rss")"
}

start_target Notepad 0 notepad
prepare_program 600 20 "Alice Archer" "Bob Brennan"

# The same program with a store of 1,000 identifications.
large=$work/large
cp -r "$installed_program" "$large"
cp "$program/prefs.mvd" "$large/prefs.mvd"
printf 'passphrase of a correspondent' >"$work/passphrase.txt"
for number in $(seq -w 1 1000); do
  "$native_cli" ids add "Correspondent $number" --data-dir "$large" --passphrase-file "$work/passphrase.txt" >/dev/null
done

# timed_start FOLDER IDENTIFICATIONS RUN: starts the program of FOLDER, whose
# store holds IDENTIFICATIONS, and tells when its main window showed and when
# the program answered with its list filled.
timed_start() {
  # Into a file: the program inherits the probe's output and holds a pipe open.
  probe start-timed "$(windows_path "$1/marrowvane.exe")" TForm1 ListBox1 "$2" >"$work/started.txt"
  read -r shown _ listed <"$work/started.txt"
  printf 'start %s, %4d identifications: main window shown after %5d ms, answering with its list after %5d ms\n' \
    "$3" "$2" "$shown" "$listed"
}
quit_program() {
  click_at $(probe centre TForm1/SpeedButton3)
  wait_until 10 "Quit ends the program" program_ended
}

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')," \
  "$(grep -m1 -ow -e sha_ni /proc/cpuinfo || echo 'no sha_ni'), $(grep -m1 -ow -e avx2 /proc/cpuinfo || echo 'no avx2')"
# Taking turns, so that the load of the machine weighs on both stores alike.
for run in $(seq "$starts"); do
  timed_start "$program" 2 "$run"
  quit_program
  timed_start "$large" 1000 "$run"
  quit_program
done
timed_start "$program" 2 last
report_memory "after the start" TForm1 marrowvane.exe

# 300 lines of 65 characters: the message limit, line breaks not counted.
awk 'BEGIN { for (i = 0; i < 300; ++i) { line = sprintf("%03d ", i); while (length(line) < 65) line = line "abcdefghij"; printf "%s\r\n", substr(line, 1, 65) } }' >"$work/largest.txt"
put_text Notepad/Edit "$work/largest.txt"
click_at $(probe centre TForm1/SpeedButton10)  # the plus button: stay after the operation
block_in_notepad() { probe text Notepad/Edit | head -n 1 | grep -q 'Begin Marrowvane Message'; }
encrypt_from 1 Notepad/Edit
wait_until 30 "the block in notepad" block_in_notepad
report_memory "after encrypting 19,500 characters" TForm1 marrowvane.exe

decrypt_from Notepad/Edit
display_shows_text() { probe text TMVDisplay/Memo1 2>/dev/null | head -n 1 | grep -q '^000 '; }
wait_for_window TMVDisplay
wait_until 30 "the text in the display" display_shows_text
report_memory "after decrypting it (display shown)" TMVDisplay marrowvane.exe

# For comparison, what Wine takes for other programs: its notepad, and the
# smallest windowed program we have (one window with one edit control).
report_memory "Wine's notepad" Notepad notepad.exe
: >"$work/pane.txt"
start_target KeystrokeTarget 0 "$(dirname "$probe_exe")/keystroke_target.exe" "$(windows_path "$work/pane.txt")"
report_memory "keystroke_target (one edit window)" KeystrokeTarget keystroke_target.exe
