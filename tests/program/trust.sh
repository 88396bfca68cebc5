# What the program must never do to a user's text on a real desktop:
# - overwrite what the user typed into notepad during the delay (the block is
#   shown instead);
# - lose the block of a notepad closed during the delay;
# - hang on a window that stops answering, or take a click made meanwhile as
#   a new target (the warning comes within seconds, the program answers);
# - leave a decrypted message in its folder when it is killed while showing it.
source "$(dirname "$0")/session.sh"
target_exe=$(dirname "$probe_exe")/keystroke_target.exe
mail=$(printf 'Dear Bob,\n\nthe meeting is at noon.')

# arm_and_click WINDOW: arms an encryption for Bob and clicks WINDOW.
arm_and_click() {
  click_at $(probe item-centre TForm1/ListBox1 1)
  wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
  click_at $(probe centre "$1")
}

# start_notepad: notepad holding the mail.
start_notepad() {
  start_target Notepad notepad
  notepad_pid=$(ps -eo pid,args | awk '/notepad.exe/ && !/awk/ {print $1}' | tail -n 1)
  probe move Notepad 0 330 400 300
  printf 'Dear Bob,\r\n\r\nthe meeting is at noon.' >"$work/mail.txt"
  probe set-text Notepad/Edit "$(windows_path "$work/mail.txt")"
}

# expect_block_shown: the display window shows a block; OK closes it and the program.
expect_block_shown() {
  wait_for_window TMVDisplay
  expect "$1: the display's first line" "*** Begin Marrowvane Message ***" \
    "$(probe text TMVDisplay/Memo1 | head -n 1 | tr -d '\r')"
  click_until 10 "OK closes the display window" TMVDisplay/BitBtn1 probe_says 0 count TMVDisplay
  wait_for_exit "$pid" 30
}

start_notepad
prepare_program 600 20 "Alice Archer" "Bob Brennan"
write_operation_delay 5

start_program
pid=$started_pid
wait_for_window TForm1
arm_and_click Notepad/Edit
xdotool type --delay 20 " TYPED DURING DELAY"
expect_block_shown "typed during the delay"
expect "notepad keeps what was typed" "$mail TYPED DURING DELAY" "$(probe text Notepad/Edit | tr -d '\r')"

start_program
pid=$started_pid
wait_for_window TForm1
arm_and_click Notepad/Edit
kill -9 "$notepad_pid"
expect_block_shown "notepad closed during the delay"

# A pane that stops answering at the capture.
start_notepad
printf 'the hung pane' >"$work/pane.txt"
start "$target_exe" "$(windows_path "$work/pane.txt")" --hang
target_classes+=(KeystrokeTarget)
wait_for_window KeystrokeTarget
probe move KeystrokeTarget 420 330 400 300
printf 'MailPane\r\nEdit\r\n' >"$program/regwins.mvd"
start_program
pid=$started_pid
wait_for_window TForm1
arm_and_click KeystrokeTarget/MailPane
sleep 1
expect "the program answers while the pane hangs" Marrowvane "$(probe text TForm1)"
click_at $(probe centre Notepad/Edit)  # a click made meanwhile
wait_for_window TWarnMessages
waited=$SECONDS
wait_until 5 "the not-responding warning" probe_says 1 visible TWarnMessages/Label9
expect "the warning's text" "The clicked window is not responding. Nothing was changed." \
  "$(probe text TWarnMessages/Label9)"
screenshot warning-not-responding TWarnMessages
click_until 10 "OK closes the warning" TWarnMessages/BitBtn1 probe_says 0 count TWarnMessages
wait_for_window TForm1
sleep 3
expect "notepad after the click made meanwhile" "$mail" "$(probe text Notepad/Edit | tr -d '\r')"
[ $((SECONDS - waited)) -lt 15 ] || fail "the warning came late"
quit_main_window

# Killed while the display window shows a decrypted message.
printf 'the secret plan' >"$work/secret.txt"
wine "$program/marrowvane-cli.exe" encrypt --data-dir "$(windows_path "$program")" --to "Bob Brennan" \
  "$(windows_path "$work/secret.txt")" >"$work/secret-block.txt"
probe set-text Notepad/Edit "$(windows_path "$work/secret-block.txt")"
start_program
pid=$started_pid
wait_for_window TForm1
decrypt_from Notepad/Edit
wait_for_window TMVDisplay
expect "the decrypted message" "the secret plan" "$(probe text TMVDisplay/Memo1 | tr -d '\r')"
kill -9 "$(ps -eo pid,args | awk '/marrowvane.exe/ && !/awk/ {print $1}' | tail -n 1)"
wait_for_exit "$pid" 10
! grep -rl "the secret plan" "$program" || fail "the decrypted message was left in the program's folder"
