# The main window opens where prefs.mvd places it, at its fixed size, on top
# of other windows, and lists the identifications of the store.
source "$(dirname "$0")/session.sh"

prepare_program 240 170 "Alice Archer" "Bob Brennan" "Carol Chen"
start_program
wait_for_window TForm1

read -r left top _ _ client_width client_height topmost <<<"$(probe geometry TForm1)"
expect "window position" "240 170" "$left $top"
expect "client size" "162 294" "$client_width $client_height"
expect "topmost" 1 "$topmost"
expect "caption" Marrowvane "$(probe text TForm1)"
expect "identifications" "$(printf 'Alice Archer\nBob Brennan\nCarol Chen')" "$(probe items TForm1/ListBox1)"
# The list is what a user sees and clicks there, not covered by another control.
expect "window at the first identification" "ListBox ListBox1" "$(probe window-at $(probe item-centre TForm1/ListBox1 0))"
