# The display window after a decryption: Clipboard copies the reply, Save
# writes it through the save dialog, and Print prints it on the printer
# chosen in Printer Setup (GTK's printing to a file).
# Arguments: PROGRAM TOOL HELPERS.
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
write_preferences 1
start_mousepad
place_target
open_main_window

encrypt_by_click
click_decrypt
click_widget "$application"
wait_until 20 "the display window shows the reply" displayed_holds "$reply"
screenshot linux-display-window

clipboard_text() { timeout 5 xclip -o -selection clipboard | tr -d '\r'; }
press Clipboard
wait_until 10 "the reply is on the clipboard" sh -c "timeout 5 xclip -o -selection clipboard | grep -qF 'Dear Alice,'"
expect "the copied reply" "$(cat "$reply")" "$(clipboard_text)"

press Save
wait_for_text "Save As"
xdotool search --name '^Save As$' | head -n 1 | xargs -I{} xdotool windowactivate --sync {}
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type "$work/saved.txt"
# The first Return closes the name completion, the second saves.
xdotool key Return; sleep 0.5; xdotool key Return
wait_until 10 "the reply is saved" test -s "$work/saved.txt"
# A reply beyond Windows-1252 is saved in UTF-8 behind a byte order mark.
expect "the saved reply" "$(printf '\xef\xbb\xbf'; cat "$reply")" "$(tr -d '\r' <"$work/saved.txt")"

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
wait_until 10 "the reply is printed" printed_holds "Dear Alice,"
# Every line, but the emoji: without an emoji font the page shows its code
# in a box, which the text read back cannot give as the character.
for line in "Dear Alice," "the café opens at 中 noon" "Bob"; do
  printed_holds "$line" || fail "the printed reply lacks '$line': $(printed_text)"
done
echo "display window: passed"
