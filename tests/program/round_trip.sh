# Sourced by the round-trip scenarios: round_trip TARGET_CLASS TEXT_CLASS
# PROGRAM. A click on a name and a click on the text of PROGRAM's window
# (TEXT_CLASS in TARGET_CLASS) replace the text by the message block, which
# the command-line tool decrypts; Decrypt and a click on the block show the
# text in the display window, whose Return puts it back. With the plus
# button up the program ends after each.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

round_trip() {
  local target=$1 text_area=$2 target_program=$3
  start_target "$target" "$target_program"
  probe move "$target" 0 330 400 300
  printf 'Dear Bob,\r\n\r\nthe meeting is at noon.' >"$work/mail.txt"
  probe set-text "$target/$text_area" "$(windows_path "$work/mail.txt")"

  prepare_program 600 20 "Alice Archer" "Bob Brennan"
  start_program
  local pid=$started_pid
  wait_for_window TForm1
  click_at $(probe item-centre TForm1/ListBox1 1)
  wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
  click_at $(probe centre "$target/$text_area")
  wait_for_exit "$pid" 30

  probe text "$target/$text_area" | tr -d '\r' >"$work/block.txt"
  expect "the begin line in $target" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/block.txt")"
  expect "the end line in $target" "*** End Marrowvane Message ***" "$(tail -n 1 "$work/block.txt")"
  wine "$program/marrowvane-cli.exe" decrypt --data-dir "$(windows_path "$program")" \
    "$(windows_path "$work/block.txt")" | tr -d '\r' >"$work/decrypted.txt"
  expect "the command-line tool's decryption" "$(printf 'Dear Bob,\n\nthe meeting is at noon.')" "$(cat "$work/decrypted.txt")"

  start_program
  pid=$started_pid
  wait_for_window TForm1
  decrypt_from "$target/$text_area"
  wait_for_window TMVDisplay
  expect "the display's text" "$(printf 'Dear Bob,\n\nthe meeting is at noon.')" \
    "$(probe text TMVDisplay/Memo1 | tr -d '\r')"
  screenshot "display-window-$target" TMVDisplay
  click_at $(probe centre TMVDisplay/BitBtn4)
  wait_for_exit "$pid" 30
  expect "$target after Return" "$(printf 'Dear Bob,\n\nthe meeting is at noon.')" \
    "$(probe text "$target/$text_area" | tr -d '\r')"
}
