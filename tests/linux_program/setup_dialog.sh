# Identifications and passphrases typed into the setup dialog are saved to
# the store, which the command-line tool then reads.
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
open_main_window
press Control
press "Identifications and Passphrases"
wait_for_text "ID and Passphrase Setup"
read -r ok_x ok_y < <(timeout 20 /usr/bin/python3 "$here/accessible_tree.py" marrowvane-desktop --locate OK)
# The second data row: its identification, then its passphrase (the grid lies above OK).
click_screen $((ok_x + 35)) $((ok_y - 95))
xdotool type --delay 20 "Carol Cole"
xdotool key Return
click_screen $((ok_x + 185)) $((ok_y - 95))
xdotool type --delay 20 "carol and alice share this passphrase"
xdotool key Return
screenshot linux-setup-typed
press OK
wait_until 10 "the setup dialog closes" sh -c "! timeout 20 /usr/bin/python3 '$here/accessible_tree.py' marrowvane-desktop | grep -qF 'ID and Passphrase Setup'"
screenshot linux-setup-saved
expect "the tool's identifications" "Alice Archer
Carol Cole" "$(tool ids)"
echo "setup dialog: passed"
