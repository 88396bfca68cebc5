# A mail pane that answers no get-text message but obeys the select-all,
# copy and paste keys: registered with "~" the block is pasted over its
# text; registered without a mark the block goes to the display window.
source "$(dirname "$0")/session.sh"
target_exe=$(dirname "$probe_exe")/keystroke_target.exe

printf 'Dear Bob,\r\n\r\nthe meeting is at noon.' >"$work/pane.txt"
start "$target_exe" "$(windows_path "$work/pane.txt")"
target_classes+=(KeystrokeTarget)
wait_for_window KeystrokeTarget
prepare_program 600 20 "Alice Archer" "Bob Brennan"

# encrypt_pane ENTRY: registers ENTRY alone and encrypts the pane's text for Bob.
encrypt_pane() {
  printf '%s\r\n' "$1" >"$program/regwins.mvd"
  start_program
  pid=$started_pid
  wait_for_window TForm1
  click_at $(probe item-centre TForm1/ListBox1 1)
  wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
  click_at $(probe centre KeystrokeTarget/MailPane)
}

printf "the user's clipboard" >"$work/clipboard.txt"
probe set-clipboard "$(windows_path "$work/clipboard.txt")"
encrypt_pane "MailPane~"
wait_for_exit "$pid" 30
expect "the pane after the paste" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/pane.txt" | tr -d '\r')"
expect "the clipboard after the run" "the user's clipboard" "$(probe clipboard)"

# The pane now holds the block: registered without a mark, the pane keeps it
# and the block of that text goes to the display window.
cp "$work/pane.txt" "$work/first-block.txt"
encrypt_pane "MailPane"
wait_for_window TMVDisplay
expect "the display's first line" "*** Begin Marrowvane Message ***" "$(probe text TMVDisplay/Memo1 | head -n 1 | tr -d '\r')"
cmp -s "$work/pane.txt" "$work/first-block.txt" || fail "the pane's text changed"
# What the Clipboard button copies is marked for clipboard history to skip.
click_at $(probe centre TMVDisplay/BitBtn2)
clipboard_holds_block() { [ "$(probe clipboard | head -n 1 | tr -d '\r')" = "*** Begin Marrowvane Message ***" ]; }
wait_until 5 "the block on the clipboard" clipboard_holds_block
expect "the clipboard's mark" 1 "$(probe clipboard-has ExcludeClipboardContentFromMonitorProcessing)"
click_until 10 "OK closes the display window" TMVDisplay/BitBtn1 probe_says 0 count TMVDisplay
wait_for_exit "$pid" 30
