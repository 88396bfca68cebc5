# The sealed store with the real program: the lock and the sealing chosen in
# the setup window's additional area and saved by OK; the file then holds no
# name. After a new start the list stays empty until the password is given,
# and then a click on a name encrypts notepad's text as before.
source "$(dirname "$0")/session.sh"

start_target Notepad 0 notepad
write_mail "$work/mail.txt"
put_text Notepad/Edit "$work/mail.txt"

prepare_program 600 20 "Alice Archer" "Bob Brennan"
open_main_window
open_parameters_dialog
open_setup_dialog
type_lock_password "sesame7"
click_at $(probe centre TPassphrase/CheckBox2)
screenshot setup-dialog-sealed TPassphrase
click_to_close "OK seals and closes" TPassphrase/BitBtn1
wait_until 5 "the parameters dialog comes back" probe_says 1 visible TParameters
click_until 10 "OK closes the parameters dialog" TParameters/BitBtn1 probe_says 1 visible TForm1

expect "the store is sealed" "MVSTORE" "$(head -c 7 "$program/sgnypt.mvd")"
for secret in "Alice Archer" "passphrase of Bob Brennan" "sesame7"; do
  if grep -q -a -F "$secret" "$program/sgnypt.mvd"; then fail "the sealed store holds \"$secret\""; fi
done
quit_main_window

open_main_window
wait_until 10 "the password panel covers the main window" probe_says 1 visible TForm1/Panel3
expect "nothing is listed before the password" "" "$(probe items TForm1/ListBox1 | tr -d '\r')"
xdotool type --delay 20 "sesame7"
xdotool key Return
wait_until 10 "the password opens the store" probe_says "$(printf 'Alice Archer\nBob Brennan')" items TForm1/ListBox1
encrypt_from 1 Notepad/Edit
wait_for_exit "$program_pid" 30

probe text Notepad/Edit | tr -d '\r' >"$work/block.txt"
expect "the begin line" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/block.txt")"
printf 'sesame7' >"$work/password"
expect "the tool opens the sealed store and decrypts" "$mail" \
  "$(tool decrypt --password-file "$(windows_path "$work/password")" "${store_option[@]}" \
    "$(windows_path "$work/block.txt")" | tr -d '\r')"
