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
printf '%s' "${world//$'\n'/$'\r\n'}" >"$work/world.txt"
utf8_mark=efbbbf
first_bytes() { head -c 3 "$1" | od -An -tx1 | tr -d ' \n'; }

prepare_program 600 20 "Alice Archer" "Bob Brennan"
saves=$work/saves
mkdir -p "$saves"
write_save_folder "$saves"

# answer_question BUTTON: waits for the question of the Unicode form and
# answers it by BUTTON (BitBtn1 Yes, BitBtn2 No).
answer_question() {
  wait_until 30 "the question of the Unicode form" probe_says 1 visible TWarnMessages/Label10
  expect "the question" "The text holds characters outside Windows-1252. Encrypt it as Unicode? Older versions of Marrowvane show such characters garbled." \
    "$(probe text TWarnMessages/Label10)"
  screenshot unicode-question TWarnMessages
  click_to_close "the answer closes the question" "TWarnMessages/$1"
}

# expect_block_decrypts WHAT FILE: the block in FILE decrypts to the text.
# The Windows tool gives the message's bytes as they are: the Unicode form is
# the byte order mark, then the text in UTF-8.
expect_block_decrypts() {
  expect "$1: the begin line" "*** Begin Marrowvane Message ***" "$(head -n 1 "$2" | tr -d '\r')"
  tool decrypt "${store_option[@]}" "$(windows_path "$2")" >"$work/decrypted.txt"
  expect "$1: the Unicode form's mark" "$utf8_mark" "$(first_bytes "$work/decrypted.txt")"
  expect "$1: the tool's decryption" "$world" "$(tail -c +4 "$work/decrypted.txt" | tr -d '\r')"
}

# world_round_trip TARGET TEXT_AREA: No, then Yes, then Decrypt, Save and Return.
world_round_trip() {
  local target=$1 area=$2
  put_text "$target/$area" "$work/world.txt"
  open_main_window

  encrypt_from 1 "$target/$area"
  answer_question BitBtn2
  expect "$target keeps its text after No" "$world" "$(probe text "$target/$area" | tr -d '\r')"
  wait_until 10 "the main window comes back after No" probe_says 1 visible TForm1

  encrypt_from 1 "$target/$area"
  answer_question BitBtn1
  wait_for_exit "$program_pid" 30
  probe text "$target/$area" >"$work/block.txt"
  expect_block_decrypts "$target" "$work/block.txt"

  open_main_window
  decrypt_from "$target/$area"
  expect_displayed "$world"
  screenshot "unicode-display-$target" TMVDisplay

  save_as "$target"
  wait_until 10 "$target.txt is written" test -s "$saves/$target.txt"
  expect "$target.txt begins with the byte order mark" "$utf8_mark" "$(first_bytes "$saves/$target.txt")"
  expect "$target.txt holds the text in UTF-8" "$world" "$(tail -c +4 "$saves/$target.txt" | tr -d '\r')"

  click_to_close "Return closes the display window" TMVDisplay/BitBtn4
  wait_for_exit "$program_pid" 30
  expect "$target after Return" "$world" "$(probe text "$target/$area" | tr -d '\r')"
}

start_target Notepad 0 notepad
world_round_trip Notepad Edit
probe close Notepad
start_target WORDPADTOP 0 write
world_round_trip WORDPADTOP RichEdit20W
probe close WORDPADTOP

# The keystroke route: the text is copied with the keys, and the block pasted
# back after the question.
cp "$work/world.txt" "$work/pane.txt"
start_target KeystrokeTarget 0 "$target_exe" "$(windows_path "$work/pane.txt")"
printf 'MailPane~\r\n' >"$program/regwins.mvd"
open_main_window
encrypt_from 1 KeystrokeTarget/MailPane
answer_question BitBtn1
wait_for_exit "$program_pid" 30
expect_block_decrypts "the keystroke pane" "$work/pane.txt"

# The setup dialog: a Cyrillic passphrase is refused by its row, and nothing is saved.
open_main_window
open_parameters_dialog
open_setup_dialog
type_into_cell 3 0 "Zoë"
type_into_cell 3 1 "пароль для Зои"
click_at $(probe centre TPassphrase/BitBtn1)
wait_for_window '#32770'
expect "the refusal" "$(printf 'Row 3 holds a character outside Windows-1252 (the character U+043F is not in Windows-1252).\nIdentifications, passphrases and the password may hold Windows-1252 characters only.')" \
  "$(probe message | tr -d '\r')"
probe press-ok
wait_until 5 "the setup dialog stays open" probe_says 1 visible TPassphrase
expect "the store is unchanged" "$(printf 'Alice Archer\nBob Brennan')" "$(tool ids "${store_option[@]}" | tr -d '\r')"
