# A mail pane that answers no get-text message but obeys the select-all,
# copy and paste keys: registered with "~" the block is pasted over its
# text; registered without a mark the block goes to the display window.
source "$(dirname "$0")/session.sh"
target_exe=$(dirname "$probe_exe")/keystroke_target.exe

write_mail "$work/pane.txt"
start_target KeystrokeTarget 0 "$target_exe" "$(windows_path "$work/pane.txt")"
prepare_program 600 20 "Alice Archer" "Bob Brennan"

# encrypt_pane ENTRY: registers ENTRY alone and encrypts the pane's text for Bob.
encrypt_pane() {
  printf '%s\r\n' "$1" >"$program/regwins.mvd"
  open_main_window
  encrypt_from 1 KeystrokeTarget/MailPane
}

printf "the user's clipboard" >"$work/clipboard.txt"
probe set-clipboard "$(windows_path "$work/clipboard.txt")"
encrypt_pane "MailPane~"
wait_for_exit "$program_pid" 30
expect "the pane after the paste" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/pane.txt" | tr -d '\r')"
expect "the clipboard after the run" "the user's clipboard" "$(probe clipboard)"

# The pane now holds the block: registered without a mark, the pane keeps it
# and the block of that text goes to the display window.
cp "$work/pane.txt" "$work/first-block.txt"
encrypt_pane "MailPane"
expect_block_displayed "registered without a mark"
cmp -s "$work/pane.txt" "$work/first-block.txt" || fail "the pane's text changed"
# What the Clipboard button copies is marked for clipboard history to skip.
click_at $(probe centre TMVDisplay/BitBtn2)
clipboard_holds_block() { [ "$(probe clipboard | head -n 1 | tr -d '\r')" = "*** Begin Marrowvane Message ***" ]; }
wait_until 5 "the block on the clipboard" clipboard_holds_block
expect "the clipboard's mark" 1 "$(probe clipboard-has ExcludeClipboardContentFromMonitorProcessing)"
close_display_window
