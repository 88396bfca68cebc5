# The main window opens where prefs.mvd places it, at its fixed size, on top
# of other windows, and lists the identifications of the store; a damaged
# prefs.mvd or a place off the screen keeps nobody from the store.
source "$(dirname "$0")/session.sh"

prepare_program 240 170 "Alice Archer" "Bob Brennan" "Carol Chen"
open_main_window

read -r left top _ _ client_width client_height topmost <<<"$(probe geometry TForm1)"
expect "window position" "240 170" "$left $top"
expect "client size" "162 294" "$client_width $client_height"
expect "topmost" 1 "$topmost"
expect "caption" Marrowvane "$(probe text TForm1)"
expect "identifications" "$(printf 'Alice Archer\nBob Brennan\nCarol Chen')" "$(probe items TForm1/ListBox1)"
# The list is what a user sees and clicks there, not covered by another control.
expect "window at the first identification" "ListBox ListBox1" "$(probe window-at $(probe item-centre TForm1/ListBox1 0))"

# A damaged prefs.mvd keeps nobody from the store: it is reported once, the
# identifications show all the same, and the window keeps its default place.
quit_main_window
sed -i '6s/.*/not a number\r/' "$program/prefs.mvd"
start_program
wait_for_window "#32770"
probe message | grep -q 'prefs.mvd is damaged: line 6 is not a decimal integer' ||
  fail "the report of the damage: $(probe message)"
expect "identifications behind the report" "$(printf 'Alice Archer\nBob Brennan\nCarol Chen')" \
  "$(probe items TForm1/ListBox1)"
read -r left top _ <<<"$(probe geometry TForm1)"
expect "default position" "321 131" "$left $top"
probe press-ok
sleep 2
expect "reports after the first" 0 "$(probe count '#32770')"
quit_main_window
expect "line 6 saved whole at Quit" 131 "$(preference_line 6)"

# A place off every monitor comes back onto the screen.
write_window_position -5000 -5000
open_main_window
wait_until 10 "the identifications listed" probe_says "$(printf 'Alice Archer\nBob Brennan\nCarol Chen')" items TForm1/ListBox1
read -r left top _ <<<"$(probe geometry TForm1)"
expect "position brought on screen" "0 0" "$left $top"
