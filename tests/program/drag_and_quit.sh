# Dragging the title panel moves the window; Quit keeps the new position in
# prefs.mvd for the next start.
source "$(dirname "$0")/session.sh"

prepare_program 200 100 "Alice Archer"
start_program
wait_for_window TForm1

read -r panel_x panel_y <<<"$(probe centre TForm1/Panel1)"
drag "$panel_x" "$panel_y" $((panel_x + 250)) $((panel_y + 130))
read -r left top _ <<<"$(probe geometry TForm1)"
expect "position after the drag" "450 230" "$left $top"

click_at $(probe centre TForm1/SpeedButton3)
wait_for_exit "$started_pid" 10
expect "saved position (prefs.mvd lines 5 and 6)" "450 230" "$(preference_line 5) $(preference_line 6)"
