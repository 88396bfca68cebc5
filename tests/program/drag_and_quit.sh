# Dragging the title panel moves the window; Quit keeps the new position in
# prefs.mvd for the next start.
source "$(dirname "$0")/session.sh"

prepare_program 200 100 "Alice Archer"
open_main_window

drag_main_window 250 130
read -r left top _ <<<"$(probe geometry TForm1)"
expect "position after the drag" "450 230" "$left $top"

quit_main_window
expect "saved position (prefs.mvd lines 5 and 6)" "450 230" "$(preference_line 5) $(preference_line 6)"
