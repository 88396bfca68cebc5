# Sourced by session.sh: the steps of a user with the program, each written
# once for the scenarios.

# The mail of the scenarios, with LF line ends as the probe's texts are
# compared; write_mail FILE writes it with CR LF, as a Windows text holds it.
mail=$(printf 'Dear Bob,\n\nthe meeting is at noon.')
write_mail() { printf '%s' "${mail//$'\n'/$'\r\n'}" >"$1"; }

# start_program: the program copy, its PID in program_pid.
start_program() {
  start "$program/marrowvane.exe"
  program_pid=$started_pid
}

# open_main_window: starts the program and waits for its main window.
open_main_window() {
  start_program
  wait_for_window TForm1
}

# quit_main_window [PID]: Quit on the main window, which saves prefs.mvd, and
# the end of the program's process PID (by default the last one started).
quit_main_window() {
  click_at $(probe centre TForm1/SpeedButton3)
  wait_for_exit "${1:-$program_pid}" 30
}

# drag_main_window DX DY: drags the main window by its title panel.
drag_main_window() {
  local x y
  read -r x y <<<"$(probe centre TForm1/Panel1)"
  drag "$x" "$y" $((x + $1)) $((y + $2))
}

# The mouse hook is set: the operation is armed and waits for the click on a
# target.
wait_for_hook() { wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn; }

# arm_identification N: a click on identification N (from 0) of the main
# window's list arms an encryption for it.
arm_identification() {
  click_at $(probe item-centre TForm1/ListBox1 "$1")
  wait_for_hook
}

# encrypt_from N WINDOW: arms an encryption for identification N, then clicks
# WINDOW, whose text is encrypted.
encrypt_from() {
  arm_identification "$1"
  click_at $(probe centre "$2")
}

# decrypt_from WINDOW: clicks Decrypt in the main window, then WINDOW, which
# holds a block.
decrypt_from() {
  click_at $(probe centre TForm1/SpeedButton1)
  wait_for_hook
  click_at $(probe centre "$1")
}

# displayed_text: the display window's text, with LF line ends.
displayed_text() { probe text TMVDisplay/Memo1 | tr -d '\r'; }

# expect_displayed TEXT: the display window comes and shows TEXT.
expect_displayed() {
  wait_for_window TMVDisplay
  expect "the display's text" "$1" "$(displayed_text)"
}

# expect_block_displayed DESCRIPTION: the display window comes and shows a
# block.
expect_block_displayed() {
  wait_for_window TMVDisplay
  expect "$1: the display's first line" "*** Begin Marrowvane Message ***" "$(displayed_text | head -n 1)"
}

# close_display_window: OK closes the display window and, the plus button
# being up, ends the program.
close_display_window() {
  click_to_close "OK closes the display window" TMVDisplay/BitBtn1
  wait_for_exit "$program_pid" 30
}

# expect_unclipped LABEL: a caption wider than its label is cut off at the
# label's right edge, through a letter as a rule, so the label's last pixel
# column on the screen holds only the background. (A caption that ends
# exactly there has the blank after its last letter in that column.)
expect_unclipped() {
  local left top width height
  read -r left top width height _ < <(probe geometry "TWarnMessages/$1")
  /usr/bin/import -display "$DISPLAY" -window root -crop "1x${height}+$((left + width - 1))+${top}" +repage \
    "$work/edge.png"
  expect "colours at the right edge of $1" 1 "$(/usr/bin/identify -format %k "$work/edge.png")"
}

# expect_warning LABEL TEXT: the warning dialog shows TEXT in LABEL, whole;
# OK closes it.
expect_warning() {
  wait_for_window TWarnMessages
  wait_until 5 "the warning shows $1" probe_says 1 visible "TWarnMessages/$1"
  expect "warning text" "$2" "$(probe text "TWarnMessages/$1" | tr -d '\r')"
  expect_unclipped "$1"
  screenshot "warning-$1" TWarnMessages
  click_to_close "OK closes the warning" TWarnMessages/BitBtn1
  wait_for_window TForm1
}

# Control on the main window opens the parameters dialog, and its first wide
# button the setup dialog of identifications and passphrases.
open_parameters_dialog() {
  click_until 10 "Control opens the parameters dialog" TForm1/SpeedButton4 probe_says 1 visible TParameters
}
open_setup_dialog() {
  click_until 10 "its first wide button opens the setup dialog" TParameters/BitBtn4 probe_says 1 visible TPassphrase
}

# type_into_cell ROW COLUMN TEXT: in the setup dialog's grid, a click opens
# the cell's field; Enter keeps the text.
type_into_cell() {
  local left top width _ client_width border
  read -r left top width _ client_width _ < <(probe geometry TPassphrase/StringGrid1)
  border=$(((width - client_width) / 2))
  click_at $((left + border + $2 * 149 + 40)) $((top + border + $1 * 16 + 8))
  sleep 0.5
  xdotool type --delay 20 "$3"
  xdotool key Return
}

# type_lock_password PASSWORD: in the setup dialog, Additional opens the
# lock's area, "Password protect:" is checked and PASSWORD typed into the
# password field. The first click on the field only arms it; the next takes
# the caret, unless it came soon enough to be a double click, which an edit
# field takes without the focus.
type_lock_password() {
  outer_height_is() { [ "$(probe geometry TPassphrase | cut -d' ' -f4)" = "$1" ]; }
  click_until 10 "Additional opens the lock's area" TPassphrase/BitBtn4 outer_height_is 276
  click_at $(probe centre TPassphrase/CheckBox1)
  click_at $(probe centre TPassphrase/umEdit1)
  sleep 0.6
  click_until 10 "a second click on the password field takes the caret" TPassphrase/umEdit1 \
    probe_says "Edit umEdit1" focus TPassphrase
  xdotool type --delay 20 "$1"
}

# save_as NAME: the display window's Save, NAME typed into the system's save
# dialog, then Enter.
save_as() {
  click_at $(probe centre TMVDisplay/BitBtn3)
  wait_for_window '#32770'
  sleep 1
  screenshot save_dialog '#32770'
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# tool ARGUMENTS...: the program copy's command-line tool; store_option names
# its data folder.
tool() { timeout -k 5 60 wine "$program/marrowvane-cli.exe" "$@"; }
store_option=(--data-dir "$(windows_path "$program")")

# encrypt_with_tool NAME FILE: the block of FILE's text for identification
# NAME of the program copy's store, on standard output.
encrypt_with_tool() { tool encrypt --to "$1" "${store_option[@]}" "$(windows_path "$2")"; }
