# Sourced by the round-trip scenarios: round_trip TARGET_CLASS TEXT_CLASS
# PROGRAM. A click on a name and a click on the text of PROGRAM's window
# (TEXT_CLASS in TARGET_CLASS) replace the text by the message block, which
# the command-line tool decrypts; Decrypt and a click on the block show the
# text in the display window, whose Return puts it back. With the plus
# button up the program ends after each.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

round_trip() {
  local target=$1 text_area=$2 target_program=$3
  start_target "$target" 0 "$target_program"
  write_mail "$work/mail.txt"
  put_text "$target/$text_area" "$work/mail.txt"

  prepare_program 600 20 "Alice Archer" "Bob Brennan"
  open_main_window
  encrypt_from 1 "$target/$text_area"
  wait_for_exit "$program_pid" 30

  probe text "$target/$text_area" | tr -d '\r' >"$work/block.txt"
  expect "the begin line in $target" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/block.txt")"
  expect "the end line in $target" "*** End Marrowvane Message ***" "$(tail -n 1 "$work/block.txt")"
  tool decrypt "${store_option[@]}" "$(windows_path "$work/block.txt")" | tr -d '\r' >"$work/decrypted.txt"
  expect "the command-line tool's decryption" "$mail" "$(cat "$work/decrypted.txt")"

  open_main_window
  decrypt_from "$target/$text_area"
  expect_displayed "$mail"
  screenshot "display-window-$target" TMVDisplay
  click_at $(probe centre TMVDisplay/BitBtn4)
  wait_for_exit "$program_pid" 30
  expect "$target after Return" "$mail" "$(probe text "$target/$text_area" | tr -d '\r')"
}
