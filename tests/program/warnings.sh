# Warnings with their texts: a click on a window that no registered entry
# fits (notepad's menu bar, class Notepad), a text above the message limit,
# a block that no stored passphrase fits, after which the program ends, and
# a damaged block, after which it ends too.
source "$(dirname "$0")/session.sh"

start_target Notepad 0 notepad
prepare_program 600 20 "Alice Archer" "Bob Brennan"
open_main_window

# A point of notepad's menu bar: the top-level window itself.
read -r left top _ < <(probe geometry Notepad)
menu_y=$top
until [ "$(probe window-at $((left + 20)) $menu_y)" = Notepad ]; do
  menu_y=$((menu_y + 2))
  [ $menu_y -lt $((top + 80)) ] || fail "no point of notepad's menu bar"
done
arm_identification 0
click_at $((left + 20)) $menu_y
expect_warning Label1 "$(printf '%s\n%s\n%s' \
  "Text in the clicked object is not accessible, or the window type is not known." \
  "If a valid text window was clicked, go to the 'Control' and 'Parameters' area" \
  "and click 'Register A Non-Standard Window'.")"

head -c 19501 /dev/zero | tr '\0' x >"$work/long.txt"
put_text Notepad/Edit "$work/long.txt"
encrypt_from 0 Notepad/Edit
expect_warning Label7 "Message text can not exceed aproximately 19500 characters!"

printf 'a stranger passphrase' >"$work/stranger"
printf 'for nobody here' >"$work/mail.txt"
tool encrypt --passphrase-file "$(windows_path "$work/stranger")" "$(windows_path "$work/mail.txt")" >"$work/block.txt"
put_text Notepad/Edit "$work/block.txt"
decrypt_from Notepad/Edit
expect_warning Label6 "The pass phrase to decrypt this Marrowvane encrypted data was not found."
wait_for_exit "$program_pid" 30

# A block that the store's passphrase fits, one armour line lost on its way:
# a warning of its own, no display window, and the program ends as after any
# decryption.
seq 1 40 | sed 's/^/a line of the letter, number /' >"$work/letter.txt"
encrypt_with_tool "Bob Brennan" "$work/letter.txt" | sed '4d' >"$work/damaged.txt"
open_main_window
put_text Notepad/Edit "$work/damaged.txt"
decrypt_from Notepad/Edit
expect_warning Label12 "$(printf '%s\n%s' \
  "This Marrowvane message was damaged on its way: its text is not whole." \
  "Nothing of it is shown. Please ask the sender to send it again.")"
expect "no display window" 0 "$(probe count TMVDisplay)"
wait_for_exit "$program_pid" 30
