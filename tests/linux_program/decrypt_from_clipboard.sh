# Decrypt takes the block that the user copied to the clipboard and shows
# the message: Clipboard copies it, Save writes it through the save dialog,
# Print prints it on the printer chosen in Printer Setup (GTK's printing to a
# file), and Return says that it has nowhere to go.
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
printf 'Dear Alice,\nthe boat leaves at seven.\n' >"$work/message.txt"
printf '%s\n' "alice mutual passphrase 1" >"$work/passphrase"
tool encrypt --passphrase-file "$work/passphrase" "$work/message.txt" >"$work/block.txt"
rm -f "$work/passphrase"

# The clipboard's owner, in the foreground so that its id is known.
serve_clipboard() {
  xclip -quiet -selection clipboard "$1" >/dev/null 2>&1 &
  started_pids+=($!)
  sleep 0.3
}
clipboard_text() { timeout 5 xclip -o -selection clipboard | tr -d '\r'; }

open_main_window
serve_clipboard "$work/block.txt"
click 80 30  # Decrypt
wait_for_text "the boat leaves at seven."
screenshot linux-display-window

press Clipboard
wait_until 10 "the message is on the clipboard" sh -c "timeout 5 xclip -o -selection clipboard | grep -qF 'the boat leaves at seven.'"
expect "the copied message" "$(cat "$work/message.txt")" "$(clipboard_text)"

press Return
wait_for_text "Message not returnable."

press Save
wait_for_text "Save As"
# No window manager gives the dialog the keyboard: the scenario does.
xdotool search --name '^Save As$' | head -n 1 | xargs -I{} xdotool windowfocus --sync {}
sleep 0.5
xdotool key ctrl+a
xdotool type "$work/saved.txt"
# The first Return closes the name completion, the second saves.
xdotool key Return; sleep 0.5; xdotool key Return
wait_until 10 "the message is saved" test -s "$work/saved.txt"
expect "the saved message" "$(cat "$work/message.txt")" "$(tr -d '\r' <"$work/saved.txt")"

# Printer Setup, from the print options menu on Print's right button: GTK's
# printer to a file, which writes output.pdf in the program's folder.
press Print 3
xdotool key Down Return
wait_for_text "Print to File"
press "Print to File"
xdotool key Return
wait_until 10 "the print dialog closes" sh -c "! xdotool search --onlyvisible --name '^Print Setup$' | grep -q ."
press Print
printed_text() {
  gs -q -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- "$work/output.pdf" 2>/dev/null | tr -d '\r' | sed 's/^ *//'
}
printed_holds() { printed_text | grep -qF "$1"; }
wait_until 10 "the message is printed" printed_holds "the boat leaves at seven."
expect "the printed message" "$(cat "$work/message.txt")" "$(printed_text)"

echo "decrypt from the clipboard: passed"
