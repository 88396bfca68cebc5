# A second start says that one instance is running and ends, leaving the first
# alone; once the first has quit, the program starts again.
source "$(dirname "$0")/session.sh"

prepare_program 300 120 "Alice Archer"
start_program
first=$started_pid
wait_for_window TForm1

start_program
second=$started_pid
wait_for_window "#32770"
expect "message" "You can only have one instance of [MARROWVANE] running at one time." "$(probe message)"
probe press-ok
wait_for_exit "$second" 10
kill -0 "$first" || fail "the first instance ended"
expect "main windows" 1 "$(probe count TForm1)"
expect "message boxes" 0 "$(probe count "#32770")"

click_at $(probe centre TForm1/SpeedButton3)
wait_for_exit "$first" 10

start_program
third=$started_pid
wait_for_window TForm1
# A message box, had there been one, comes before the main window.
expect "message boxes" 0 "$(probe count "#32770")"
kill -0 "$third" || fail "the new start ended"
