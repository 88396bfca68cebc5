# A block that a reply quoted with "> ", in Wine's wordpad: Decrypt and a
# click on the reply show the message text in the display window.
source "$(dirname "$0")/session.sh"

start_target WORDPADTOP 0 write
prepare_program 600 20 "Alice Archer" "Bob Brennan"

printf 'Dear Bob,\r\n\r\nthe meeting is at noon.\r\n' >"$work/mail.txt"
encrypt_with_tool "Bob Brennan" "$work/mail.txt" >"$work/block.txt"
{ printf 'Bob Brennan wrote:\r\n'; sed 's/^/> /' "$work/block.txt"; } >"$work/reply.txt"
put_text WORDPADTOP/RichEdit20W "$work/reply.txt"
expect "the quoted begin line in wordpad" "> *** Begin Marrowvane Message ***" \
  "$(probe text WORDPADTOP/RichEdit20W | tr -d '\r' | sed -n 2p)"

open_main_window
decrypt_from WORDPADTOP/RichEdit20W
expect_displayed "$mail"
