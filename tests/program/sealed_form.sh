# The sealed form in the real program, through Wine's notepad: a row set to
# sealed gives a sealed block that the command-line tool opens; Decrypt of
# it shows the text; a sealed block from a classic row switches the row,
# said once in a message box; a sealed block that lost a line and was filled
# as a paragraph gets the sealed form's warning, not the damaged message's.
source "$(dirname "$0")/session.sh"

start_target Notepad 0 notepad
write_mail "$work/mail.txt"
put_text Notepad/Edit "$work/mail.txt"

prepare_program 600 20 "Alice Archer" "Bob Brennan"
tool ids form "Bob Brennan" sealed "${store_option[@]}"
open_main_window
encrypt_from 1 Notepad/Edit
wait_for_exit "$program_pid" 30

probe text Notepad/Edit | tr -d '\r' >"$work/block.txt"
expect "the begin line" "*** Begin Marrowvane Message ***" "$(head -n 1 "$work/block.txt")"
expect "the sealed version line" "        V 004.000.000" "$(sed -n 2p "$work/block.txt")"
tool decrypt "${store_option[@]}" "$(windows_path "$work/block.txt")" | tr -d '\r' >"$work/decrypted.txt"
expect "the command-line tool opens it" "$mail" "$(cat "$work/decrypted.txt")"

open_main_window
decrypt_from Notepad/Edit
expect_displayed "$mail"
close_display_window
wait_for_exit "$program_pid" 30

# Alice's correspondent writes sealed, though her row is classic.
printf 'from Alice, sealed\r\n' >"$work/alice.txt"
tool encrypt --form sealed --to "Alice Archer" "${store_option[@]}" "$(windows_path "$work/alice.txt")" >"$work/alice-block.txt"
put_text Notepad/Edit "$work/alice-block.txt"
open_main_window
decrypt_from Notepad/Edit
wait_until 30 "the message of the switch" window_shown '#32770'
expect "the message" 'The message was sealed with the passphrase of "Alice Archer": that correspondent reads the sealed form, and messages to them are sealed from now on.' \
  "$(probe message)"
probe press-ok
wait_until 10 "the message closes" probe_says 0 count '#32770'
expect_displayed "from Alice, sealed"
close_display_window
wait_for_exit "$program_pid" 30
expect "the forms in the store" $'Alice Archer\tsealed\nBob Brennan\tsealed' \
  "$(tool ids --forms "${store_option[@]}" | tr -d '\r')"

open_main_window
decrypt_from Notepad/Edit
expect_displayed "from Alice, sealed"
expect "said once" 0 "$(probe count '#32770')"
close_display_window
wait_for_exit "$program_pid" 30

sed '4d' "$work/alice-block.txt" | tr -d '\r' | fmt -w 60 >"$work/damaged.txt"
put_text Notepad/Edit "$work/damaged.txt"
open_main_window
decrypt_from Notepad/Edit
expect_warning Label16 "$(printf '%s\n%s' \
  "No stored pass phrase opens this sealed Marrowvane message, or it was changed" \
  "on the way: a sealed message cannot tell these apart.")"
expect "no display window" 0 "$(probe count TMVDisplay)"
wait_for_exit "$program_pid" 30
