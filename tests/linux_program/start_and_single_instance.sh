# The program lists the store that the command-line tool made; a second start
# says that one copy runs and ends, leaving the first; without a tray the
# hide button keeps the window in view.
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
add_id "Bob Baker" "bob mutual passphrase 2"
open_main_window
wait_for_text "Alice Archer"
tree_holds "Bob Baker" || fail "Bob Baker is not listed"
screenshot linux-main-window
first=$program_pid
[ -f "$data_folder/prefs.mvd" ] && [ -f "$data_folder/regwins.mvd" ] || fail "the data folder was not completed"

start_program
second=$program_pid
wait_for_text "You can only have one instance of [MARROWVANE] running at one time."
press OK
wait_until 10 "the second copy ends" sh -c "! kill -0 $second 2>/dev/null"
kill -0 "$first" || fail "the first copy ended"

# No tray host runs on a bare X server: the hide button says so and leaves
# the main window in view.
click 136 10  # hide
wait_for_text "No notification area shows Marrowvane's icon on this desktop"
press OK
wait_until 10 "the main window stays in view" sh -c "xdotool search --onlyvisible --pid $first | grep -q ."

echo "start and single instance: passed"
