# What the program must never do to a user's text on a real desktop:
# - overwrite what the user typed into notepad during the delay (the block is
#   shown instead);
# - lose the block of a notepad closed during the delay;
# - hang on a window that stops answering, or take a click made meanwhile as
#   a new target (the warning comes within seconds, the program answers);
# - touch the clipboard on the get-text route (killed during the delay, it
#   leaves the user's clipboard as it was);
# - leave a decrypted message in its folder when it is killed while showing it.
# Each program it kills is its own, though programs of the same names run
# elsewhere on the machine, started later.
source "$(dirname "$0")/session.sh"
target_exe=$(dirname "$probe_exe")/keystroke_target.exe

# start_stranger NAME: a process named NAME (notepad.exe) of another Wine
# prefix, as another user's or run's program would be; its PID added to
# stranger_pids (and started_pids, to be ended at the end).
stranger_pids=()
start_stranger() {
  local folder=$work/strangers/${#stranger_pids[@]}
  mkdir -p "$folder"
  cp /bin/sleep "$folder/$1"
  WINEPREFIX=$work/another-prefix "$folder/$1" 600 &
  stranger_pids+=($!)
  started_pids+=($!)
}

# start_notepad: notepad holding the mail, its PID in notepad_pid.
start_notepad() {
  start_target Notepad 0 notepad
  start_stranger notepad.exe
  notepad_pid=$(prefix_process notepad.exe)
  write_mail "$work/mail.txt"
  put_text Notepad/Edit "$work/mail.txt"
}

start_notepad
prepare_program 600 20 "Alice Archer" "Bob Brennan"
write_operation_delay 5

open_main_window
encrypt_from 1 Notepad/Edit
xdotool type --delay 20 " TYPED DURING DELAY"
expect_block_displayed "typed during the delay"
close_display_window
expect "notepad keeps what was typed" "$mail TYPED DURING DELAY" "$(probe text Notepad/Edit | tr -d '\r')"

open_main_window
encrypt_from 1 Notepad/Edit
kill -9 "$notepad_pid"
expect_block_displayed "notepad closed during the delay"
close_display_window

# A pane that stops answering at the capture.
start_notepad
printf 'the hung pane' >"$work/pane.txt"
start_target KeystrokeTarget 420 "$target_exe" "$(windows_path "$work/pane.txt")" --hang
printf 'MailPane\r\nEdit\r\n' >"$program/regwins.mvd"
open_main_window
encrypt_from 1 KeystrokeTarget/MailPane
sleep 1
expect "the program answers while the pane hangs" Marrowvane "$(probe text TForm1)"
click_at $(probe centre Notepad/Edit)  # a click made meanwhile
wait_for_window TWarnMessages
waited=$SECONDS
wait_until 5 "the not-responding warning" probe_says 1 visible TWarnMessages/Label9
expect "the warning's text" "The clicked window is not responding. Nothing was changed." \
  "$(probe text TWarnMessages/Label9)"
screenshot warning-not-responding TWarnMessages
click_to_close "OK closes the warning" TWarnMessages/BitBtn1
wait_for_window TForm1
sleep 3
expect "notepad after the click made meanwhile" "$mail" "$(probe text Notepad/Edit | tr -d '\r')"
[ $((SECONDS - waited)) -lt 15 ] || fail "the warning came late"
quit_main_window

# Killed while the display window shows a decrypted message.
printf 'the secret plan' >"$work/secret.txt"
encrypt_with_tool "Bob Brennan" "$work/secret.txt" >"$work/secret-block.txt"
put_text Notepad/Edit "$work/secret-block.txt"
open_main_window
decrypt_from Notepad/Edit
expect_displayed "the secret plan"
start_stranger marrowvane.exe
kill -9 "$program_pid"
wait_for_exit "$program_pid" 10
! grep -rl "the secret plan" "$program" || fail "the decrypted message was left in the program's folder"

# Killed during the delay of a get-text capture: that route never touches
# the clipboard, which is the user's still.
printf "the user's clipboard" >"$work/clipboard.txt"
probe set-clipboard "$(windows_path "$work/clipboard.txt")"
open_main_window
encrypt_from 1 Notepad/Edit
sleep 1
kill -9 "$program_pid"  # the program this scenario started, no other
wait_for_exit "$program_pid" 10
wait_until 10 "the killed program's window is gone" probe_says 0 count TForm1
expect "the clipboard after a kill during the delay" "the user's clipboard" "$(probe clipboard)"
expect "no mark of the program's on it" 0 "$(probe clipboard-has CanIncludeInClipboardHistory)"
expect "notepad after a kill during the delay" "$(tr -d '\r' <"$work/secret-block.txt")" \
  "$(probe text Notepad/Edit | tr -d '\r')"
for pid in "${stranger_pids[@]}"; do
  kill -0 "$pid" || fail "process $pid, a program of another prefix, was ended"
done
