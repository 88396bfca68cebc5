# Texts longer than any buffer, on a real desktop: 17,000 short lines (51,013
# characters, inside the message limit since line breaks do not count) in
# notepad become one block of all of them, which the command-line tool and
# Decrypt both open whole. In wordpad, whose rich edit takes some seconds to
# replace so many lines, the block goes in all the same, is shown as well
# when wordpad answers too late, and no warning says that nothing changed.
source "$(dirname "$0")/session.sh"

for ((line = 0; line < 17000; line++)); do printf 'x\r\n'; done >"$work/long.txt"
printf 'the last line' >>"$work/long.txt"
long=$(tr -d '\r' <"$work/long.txt")

holds_block() { probe text "$1" | grep -q '^\*\*\* End Marrowvane Message \*\*\*'; }

# expect_whole_block WINDOW: WINDOW holds one block of the whole long text.
expect_whole_block() {
  probe text "$1" | tr -d '\r' >"$work/block.txt"
  expect "$1: the begin line" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/block.txt")"
  expect "$1: the end line" "*** End Marrowvane Message ***" "$(tail -n 1 "$work/block.txt")"
  tool decrypt "${store_option[@]}" "$(windows_path "$work/block.txt")" | tr -d '\r' >"$work/decrypted.txt"
  [ "$(cat "$work/decrypted.txt")" = "$long" ] || fail "$1: the block is not of the whole text"
}

start_target Notepad 0 notepad
start_target WORDPADTOP 420 write
prepare_program 600 20 "Alice Archer" "Bob Brennan"

put_text Notepad/Edit "$work/long.txt"
open_main_window
encrypt_from 1 Notepad/Edit
wait_for_exit "$program_pid" 60
expect_whole_block Notepad/Edit

open_main_window
decrypt_from Notepad/Edit
wait_for_window TMVDisplay
[ "$(displayed_text)" = "$long" ] || fail "Decrypt did not show the whole long text"
close_display_window

put_text WORDPADTOP/RichEdit20W "$work/long.txt"
open_main_window
encrypt_from 1 WORDPADTOP/RichEdit20W
wait_until 60 "wordpad holds the block" holds_block WORDPADTOP/RichEdit20W
expect "no warning" 0 "$(probe count TWarnMessages)"
if window_shown TMVDisplay; then
  expect_block_displayed "the block of a late answer"
  close_display_window
fi
wait_for_exit "$program_pid" 30
expect_whole_block WORDPADTOP/RichEdit20W
