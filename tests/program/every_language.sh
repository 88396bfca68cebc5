# Text outside Windows-1252 on a real desktop: Cyrillic, Greek, CJK and an
# emoji in notepad, in wordpad, and in a pane that takes keystrokes only.
# The program asks before it encrypts such a text in the Unicode form: No
# leaves the text exactly as it was and the program running; Yes gives a
# block that the command-line tool decrypts to exactly that text. Decrypt
# shows the text, Save writes it in UTF-8 behind a byte order mark, Return
# puts it back exactly. The setup dialog refuses a Cyrillic passphrase,
# naming its row.
source "$(dirname "$0")/session.sh"
target_exe=$(dirname "$probe_exe")/keystroke_target.exe

world=$(printf 'Привет, Боб! Ünïcødé €100 — 日本語\n\nΓειά σου 😀')
printf '%s' "$world" | sed 's/$/\r/' | head -c -1 >"$work/world.txt"
tool() { wine "$program/marrowvane-cli.exe" "$@" --data-dir "$(windows_path "$program")"; }

prepare_program 600 20 "Alice Archer" "Bob Brennan"
saves=$work/saves
mkdir -p "$saves"
folder="$(windows_path "$saves")\\" awk 'NR == 4 { print ENVIRON["folder"] "\r"; next } 1' \
  "$program/prefs.mvd" >"$work/prefs.mvd"
mv "$work/prefs.mvd" "$program/prefs.mvd"

# arm_and_click WINDOW: arms an encryption for Bob and clicks WINDOW.
arm_and_click() {
  click_at $(probe item-centre TForm1/ListBox1 1)
  wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn
  click_at $(probe centre "$1")
}

# answer_question BUTTON: waits for the question of the Unicode form and
# answers it by BUTTON (BitBtn1 Yes, BitBtn2 No).
answer_question() {
  wait_until 30 "the question of the Unicode form" probe_says 1 visible TWarnMessages/Label10
  expect "the question" "The text holds characters outside Windows-1252. Encrypt it as Unicode? Older versions of Marrowvane show such characters garbled." \
    "$(probe text TWarnMessages/Label10)"
  screenshot unicode-question TWarnMessages
  click_until 10 "the answer closes the question" "TWarnMessages/$1" probe_says 0 count TWarnMessages
}

# expect_block_decrypts WHAT FILE: the block in FILE decrypts to the text.
# The Windows tool gives the message's bytes as they are: the Unicode form is
# the byte order mark, then the text in UTF-8.
expect_block_decrypts() {
  expect "$1: the begin line" "*** Begin Marrowvane Message ***" "$(head -n 1 "$2" | tr -d '\r')"
  tool decrypt "$(windows_path "$2")" >"$work/decrypted.txt"
  expect "$1: the Unicode form's mark" "efbbbf" "$(head -c 3 "$work/decrypted.txt" | od -An -tx1 | tr -d ' \n')"
  expect "$1: the tool's decryption" "$world" "$(tail -c +4 "$work/decrypted.txt" | tr -d '\r')"
}

# world_round_trip TARGET TEXT_AREA: No, then Yes, then Decrypt, Save and Return.
world_round_trip() {
  local target=$1 area=$2
  probe move "$target" 0 330 400 300
  probe set-text "$target/$area" "$(windows_path "$work/world.txt")"
  start_program
  local pid=$started_pid
  wait_for_window TForm1

  arm_and_click "$target/$area"
  answer_question BitBtn2
  expect "$target keeps its text after No" "$world" "$(probe text "$target/$area" | tr -d '\r')"
  wait_until 10 "the main window comes back after No" probe_says 1 visible TForm1

  arm_and_click "$target/$area"
  answer_question BitBtn1
  wait_for_exit "$pid" 30
  probe text "$target/$area" >"$work/block.txt"
  expect_block_decrypts "$target" "$work/block.txt"

  start_program
  pid=$started_pid
  wait_for_window TForm1
  decrypt_from "$target/$area"
  wait_for_window TMVDisplay
  expect "$target: the display's text" "$world" "$(probe text TMVDisplay/Memo1 | tr -d '\r')"
  screenshot "unicode-display-$target" TMVDisplay

  click_at $(probe centre TMVDisplay/BitBtn3)
  wait_for_window '#32770'
  sleep 1
  xdotool type --delay 20 "$target"
  xdotool key Return
  wait_until 10 "$target.txt is written" test -s "$saves/$target.txt"
  expect "$target.txt begins with the byte order mark" "efbbbf" "$(head -c 3 "$saves/$target.txt" | od -An -tx1 | tr -d ' \n')"
  expect "$target.txt holds the text in UTF-8" "$world" "$(tail -c +4 "$saves/$target.txt" | tr -d '\r')"

  click_until 10 "Return closes the display window" TMVDisplay/BitBtn4 probe_says 0 count TMVDisplay
  wait_for_exit "$pid" 30
  expect "$target after Return" "$world" "$(probe text "$target/$area" | tr -d '\r')"
}

start_target Notepad notepad
world_round_trip Notepad Edit
probe close Notepad
start_target WORDPADTOP write
world_round_trip WORDPADTOP RichEdit20W
probe close WORDPADTOP

# The keystroke route: the text is copied with the keys and the block pasted
# back, after the question.
cp "$work/world.txt" "$work/pane.txt"
start "$target_exe" "$(windows_path "$work/pane.txt")"
target_classes+=(KeystrokeTarget)
wait_for_window KeystrokeTarget
printf 'MailPane~\r\n' >"$program/regwins.mvd"
start_program
pid=$started_pid
wait_for_window TForm1
arm_and_click KeystrokeTarget/MailPane
answer_question BitBtn1
wait_for_exit "$pid" 30
expect_block_decrypts "the keystroke pane" "$work/pane.txt"

# The setup dialog: a Cyrillic passphrase is refused by its row, and nothing is saved.
start_program
pid=$started_pid
wait_for_window TForm1
click_until 10 "Control opens the parameters dialog" TForm1/SpeedButton4 probe_says 1 visible TParameters
click_until 10 "its first wide button opens the setup dialog" TParameters/BitBtn4 probe_says 1 visible TPassphrase
type_into_cell() {
  local left top width _ client_width border
  read -r left top width _ client_width _ < <(probe geometry TPassphrase/StringGrid1)
  border=$(((width - client_width) / 2))
  click_at $((left + border + $2 * 149 + 40)) $((top + border + $1 * 16 + 8))
  sleep 0.5
  xdotool type --delay 20 "$3"
  xdotool key Return
}
type_into_cell 3 0 "Zoë"
type_into_cell 3 1 "пароль для Зои"
click_at $(probe centre TPassphrase/BitBtn1)
wait_for_window '#32770'
expect "the refusal" "$(printf 'Row 3 holds a character outside Windows-1252 (the character U+043F is not in Windows-1252).\nIdentifications, passphrases and the password may hold Windows-1252 characters only.')" \
  "$(probe message | tr -d '\r')"
probe press-ok
wait_until 5 "the setup dialog stays open" probe_says 1 visible TPassphrase
expect "the store is unchanged" "$(printf 'Alice Archer\nBob Brennan')" "$(tool ids | tr -d '\r')"
