# A mail pane that answers no get-text message but obeys the select-all,
# copy and paste keys: registered with "~" the block is pasted over its
# text, and the user's clipboard comes back whole (unless another program
# holds it at the click: then nothing is done); registered without a mark
# the block goes to the display window.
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

# The user's clipboard, with formats beside its text, held open by another
# program at the click: the operation stops with a warning, nothing changed.
printf "the user's clipboard" >"$work/clipboard.txt"
printf 'Version:0.9\r\n<b>the user'"'"'s</b>' >"$work/html.txt"
printf 'private \001\002 bytes' >"$work/private.txt"
probe set-clipboard "$(windows_path "$work/clipboard.txt")" "HTML Format" "$(windows_path "$work/html.txt")" \
  "Marrowvane scenario private" "$(windows_path "$work/private.txt")"
cp "$work/pane.txt" "$work/mail.txt"
start "$probe_exe" hold-clipboard 4
sleep 1
encrypt_pane "MailPane~"
wait_for_window TWarnMessages
expect "the warning's text" "The clipboard is held by another program, or its owner is not responding.
Nothing was changed." "$(probe text TWarnMessages/Label13 | tr -d '\r')"
click_to_close "OK closes the warning" TWarnMessages/BitBtn1
cmp -s "$work/pane.txt" "$work/mail.txt" || fail "the pane's text changed under a held clipboard"
quit_main_window
sleep 3

# Free again: the block is pasted, and every format of the user's clipboard comes back.
encrypt_pane "MailPane~"
wait_for_exit "$program_pid" 30
expect "the pane after the paste" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/pane.txt" | tr -d '\r')"
expect "the clipboard after the run" "the user's clipboard" "$(probe clipboard)"
probe clipboard-format "HTML Format" | cmp -s - "$work/html.txt" || fail "the clipboard's HTML is not back"
probe clipboard-format "Marrowvane scenario private" | cmp -s - "$work/private.txt" ||
  fail "the clipboard's private format is not back"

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
