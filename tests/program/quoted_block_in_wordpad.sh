# A block that a reply quoted with "> ", in Wine's wordpad: Decrypt and a
# click on the reply show the message text in the display window.
source "$(dirname "$0")/session.sh"

start_target WORDPADTOP write
probe move WORDPADTOP 0 330 400 300
prepare_program 600 20 "Alice Archer" "Bob Brennan"

printf 'Dear Bob,\r\n\r\nthe meeting is at noon.\r\n' >"$work/mail.txt"
wine "$program/marrowvane-cli.exe" encrypt --to "Bob Brennan" --data-dir "$(windows_path "$program")" \
  "$(windows_path "$work/mail.txt")" >"$work/block.txt"
{ printf 'Bob Brennan wrote:\r\n'; sed 's/^/> /' "$work/block.txt"; } >"$work/reply.txt"
probe set-text WORDPADTOP/RichEdit20W "$(windows_path "$work/reply.txt")"
expect "the quoted begin line in wordpad" "> *** Begin Marrowvane Message ***" \
  "$(probe text WORDPADTOP/RichEdit20W | tr -d '\r' | sed -n 2p)"

start_program
wait_for_window TForm1
decrypt_from WORDPADTOP/RichEdit20W
wait_for_window TMVDisplay
expect "the display's text" "$(printf 'Dear Bob,\n\nthe meeting is at noon.')" \
  "$(probe text TMVDisplay/Memo1 | tr -d '\r')"
