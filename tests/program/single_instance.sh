# A second start says that one instance is running and ends, leaving the first
# alone; once the first has quit, the program starts again.
source "$(dirname "$0")/session.sh"

prepare_program 300 120 "Alice Archer"
open_main_window
first=$program_pid

start_program
second=$program_pid
wait_for_window "#32770"
expect "message" "You can only have one instance of [MARROWVANE] running at one time." "$(probe message)"
probe press-ok
wait_for_exit "$second" 10
kill -0 "$first" || fail "the first instance ended"
expect "main windows" 1 "$(probe count TForm1)"
expect "message boxes" 0 "$(probe count "#32770")"

quit_main_window "$first"

open_main_window
# A message box, had there been one, comes before the main window.
expect "message boxes" 0 "$(probe count "#32770")"
kill -0 "$program_pid" || fail "the new start ended"
