# The hide button hides the main window; a click on the program's icon in the
# notification area brings it back where it was.
source "$(dirname "$0")/session.sh"

prepare_program 380 140 "Alice Archer"
open_main_window

click_at $(probe centre TForm1/SpeedButton8)
wait_until 5 "the main window hides" probe_says 0 count TForm1

# Without a window manager Wine shows its own tray window, framed; our icon is
# the first in its client area, which lies inside the frame's border.
read -r left top width height client_width client_height _ <<<"$(probe geometry __winex11_standalone_tray)"
border=$(((width - client_width) / 2))
click_at $((left + border + client_height / 2)) $((top + height - border - client_height / 2))
wait_for_window TForm1
read -r left top _ <<<"$(probe geometry TForm1)"
expect "place after showing again" "380 140" "$left $top"
