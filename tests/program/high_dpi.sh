# On a display of 144 DPI (150 %) the program, aware of the DPI per monitor,
# lays out its specified 96-DPI pixels at one and a half times their size:
# the main window is 243 x 441, its place from prefs.mvd is scaled the same,
# the list is where a click finds it, and a drag comes back to prefs.mvd in
# 96-DPI pixels. The DPI is the prefix's setting, so this scenario makes a
# Wine desktop of its own instead of changing the shared one.
source "$(dirname "$0")/../../scripts/wine-env.sh"
dpi_desktop=$(mktemp -d)
start_wine_desktop "$dpi_desktop"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1

source "$(dirname "$0")/session.sh"
trap 'end_session; stop_wine_desktop; rm -rf "$dpi_desktop"' EXIT

prepare_program 200 100 "Alice Archer" "Bob Brennan"
open_main_window

read -r left top width height client_width client_height _ <<<"$(probe geometry TForm1)"
expect "window position (200, 100 at 96 DPI)" "300 150" "$left $top"
expect "outer size" "243 441" "$width $height"
expect "client size" "243 441" "$client_width $client_height"
read -r _ _ width height _ <<<"$(probe geometry TForm1/ListBox1)"
expect "list size (154 x 188 at 96 DPI)" "231 282" "$width $height"
expect "window at the second identification" "ListBox ListBox1" "$(probe window-at $(probe item-centre TForm1/ListBox1 1))"
screenshot main-window-144-dpi TForm1

drag_main_window 150 90
read -r left top _ <<<"$(probe geometry TForm1)"
expect "position after the drag" "450 240" "$left $top"
quit_main_window
expect "saved position, in 96-DPI pixels" "300 160" "$(preference_line 5) $(preference_line 6)"
