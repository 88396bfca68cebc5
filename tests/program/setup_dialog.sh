# The way a new user sets up: Control, then "Identifications and
# Passphrases"; a new identification and passphrase typed into the grid and
# the password lock switched on in the additional area, saved by OK. The
# command-line tool then finds the identification and encrypts to it, and the
# next start asks for the password.
source "$(dirname "$0")/session.sh"

prepare_program 600 20 "Alice Archer"
open_main_window

open_parameters_dialog
screenshot parameters-dialog TParameters
open_setup_dialog
wait_until 5 "the parameters dialog hides" probe_says 0 count TParameters
screenshot setup-dialog TPassphrase

type_into_cell 2 0 "Carol Chen"
type_into_cell 2 1 "Carol and I share this passphrase"

expect "the dialog's outer height" 200 "$(probe geometry TPassphrase | cut -d' ' -f4)"
type_lock_password "sesame7"
click_at $(probe centre TPassphrase/SpeedButton1)
wait_until 5 "the generator fills its field" probe_says 56 text-length TPassphrase/Edit1
screenshot setup-dialog-additional TPassphrase

click_to_close "OK saves and closes" TPassphrase/BitBtn1
wait_until 5 "the parameters dialog comes back" probe_says 1 visible TParameters
click_until 10 "OK closes the parameters dialog" TParameters/BitBtn1 probe_says 1 visible TForm1
expect "the main window lists the new identification" "$(printf 'Alice Archer\nCarol Chen')" \
  "$(probe items TForm1/ListBox1 | tr -d '\r')"

# The store is locked now: the tool asks for the same password.
printf 'sesame7' >"$work/password"
data=("${store_option[@]}" --password-file "$(windows_path "$work/password")")
expect "the tool finds it" "$(printf 'Alice Archer\nCarol Chen')" "$(tool ids "${data[@]}" | tr -d '\r')"
printf 'Meet me at noon.' >"$work/note.txt"
tool encrypt --to "Carol Chen" "${data[@]}" "$(windows_path "$work/note.txt")" >"$work/block.txt"
printf 'Carol and I share this passphrase' >"$work/carol"
expect "the block is for Carol's passphrase" "Meet me at noon." \
  "$(tool decrypt --passphrase-file "$(windows_path "$work/carol")" \
    "$(windows_path "$work/block.txt")" | tr -d '\r')"

click_to_close "Quit closes the main window" TForm1/SpeedButton3
wait_for_exit "$program_pid" 30
open_main_window
wait_until 10 "the password panel covers the main window" probe_says 1 visible TForm1/Panel3
screenshot password-lock TForm1
xdotool type --delay 20 "sesame7"
xdotool key Return
wait_until 5 "the right password opens it" probe_says 0 visible TForm1/Panel3
