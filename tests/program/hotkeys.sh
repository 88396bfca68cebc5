# The hotkeys on a real desktop. Off, as after installation, Ctrl+Alt+E does
# nothing. Turned on in the parameters dialog, with a name chosen in the list
# and a part of notepad's text selected, Ctrl+Alt+E makes only that part a
# block, which the command-line tool decrypts; Ctrl+Alt+D with the block
# selected shows the part in the display window. The same in wordpad. A
# hotkey that another program holds is reported once, and the hotkeys go off.
source "$(dirname "$0")/session.sh"

printf '%s' 'Yes, at noon.' >"$work/reply.txt"
printf '> Can we meet?\r\nYes, at noon.\r\n-- \r\nBob' >"$work/mail.txt"
quoted=$'> Can we meet?'
signature=$'-- \nBob'

# select_in WINDOW FILE: the text of FILE selected in WINDOW, which has the keyboard.
select_in() {
  click_at $(probe centre "$1")
  sleep 0.5
  probe select-text "$1" "$2"
}

# hotkey_text_stays WINDOW TEXT: the window still holds TEXT a while after a hotkey.
hotkey_text_stays() {
  sleep 4
  expect "$1 keeps its text" "$2" "$(probe text "$1" | tr -d '\r')"
  expect "no warning" 0 "$(probe count TWarnMessages)"
}

holds_block() { probe text "$1" | grep -q '^\*\*\* Begin Marrowvane Message \*\*\*'; }

# reply_round_trip TARGET AREA: Ctrl+Alt+E on the selected reply, then
# Ctrl+Alt+D on the selected block.
reply_round_trip() {
  local window=$1/$2
  put_text "$window" "$work/mail.txt"
  select_in "$window" "$work/reply.txt"
  xdotool key ctrl+alt+e
  wait_until 20 "the reply becomes a block" holds_block "$window"
  probe text "$window" | tr -d '\r' >"$work/after.txt"
  expect "$1: the quoted line stays" "$quoted" "$(head -n 1 "$work/after.txt")"
  expect "$1: the signature stays" "$signature" "$(tail -n 2 "$work/after.txt")"
  # The block's lines as the window holds them: CR LF between them.
  awk '/^\*\*\* Begin/ { inside = 1 } inside { printf "%s%s", (n++ ? "\r\n" : ""), $0 } /^\*\*\* End/ { inside = 0 }' \
    "$work/after.txt" >"$work/block.txt"
  tool decrypt "${store_option[@]}" "$(windows_path "$work/block.txt")" >"$work/decrypted.txt"
  expect "$1: the tool decrypts the block to the reply" "Yes, at noon." "$(tr -d '\r' <"$work/decrypted.txt")"

  select_in "$window" "$work/block.txt"
  xdotool key ctrl+alt+d
  expect_displayed "Yes, at noon."
  click_to_close "OK closes the display window" TMVDisplay/BitBtn1
  sleep 1
  ! process_ended "$program_pid" || fail "the hotkeys keep the program running"
}

prepare_program 600 20 "Alice Archer" "Bob Brennan"
start_target Notepad 0 notepad
put_text Notepad/Edit "$work/mail.txt"
open_main_window

# Off: the keys do nothing.
select_in Notepad/Edit "$work/reply.txt"
xdotool key ctrl+alt+e
hotkey_text_stays Notepad/Edit "$(tr -d '\r' <"$work/mail.txt")"

# On, in the parameters dialog; Bob chosen by a click that arms, then Escape.
open_parameters_dialog
click_at $(probe centre TParameters/CheckBox1)
click_to_close "OK closes the parameters dialog" TParameters/BitBtn1
expect "the hotkeys' flag" 1 "$(preference_line 1 | cut -c6)"
wait_for_window TForm1
arm_identification 1
xdotool key Escape
wait_until 5 "Escape cancels the operation" probe_says 0 enabled TForm1/RemoveHookBtn

# Both stay open to the end: closed with a changed text, each would ask
# whether to save it, in a message box like the program's own.
reply_round_trip Notepad Edit
start_target WORDPADTOP 0 write
reply_round_trip WORDPADTOP RichEdit20W
quit_main_window

# Held by another program: said once, and the hotkeys are off in prefs.mvd.
start "$probe_exe" hold-hotkey 120
sleep 2
open_main_window
wait_until 20 "the message on the held hotkey" window_shown '#32770'
expect "the message" "Ctrl+Alt+E is already in use by another program, so Marrowvane's hotkeys are off. To use them, free that key in the other program, then check the hotkeys box under Control again." \
  "$(probe message)"
probe press-ok
wait_until 10 "the message closes" probe_says 0 count '#32770'
expect "the hotkeys' flag is cleared" 0 "$(preference_line 1 | cut -c6)"
quit_main_window
open_main_window
sleep 4
expect "said once" 0 "$(probe count '#32770')"
quit_main_window
