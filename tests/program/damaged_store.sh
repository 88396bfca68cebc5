# A damaged passphrase store is reported once at start, not in a loop of
# error boxes, and the program stays usable: Quit ends it.
source "$(dirname "$0")/session.sh"

prepare_program 600 20 "Alice Archer"
printf 'not a passphrase store\r\n' >"$program/sgnypt.mvd"
open_main_window
wait_for_window "#32770"
probe press-ok
sleep 3
expect "error boxes after the first" 0 "$(probe count '#32770')"
quit_main_window
