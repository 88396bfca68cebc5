# The register dialog as a user reaches it (Control, then "Register A
# Non-Standard Window"): Find and Register, then a click on a window that
# shows no text on the accessibility bus (xmessage's) registers the class of
# its X window (its WM_CLASS), which Save writes to regwins.mvd.
source "$(dirname "$0")/session.sh" "$@"

write_preferences 1
open_main_window
setsid xmessage -geometry 300x150+600+300 -name xmessage "A window without accessible text" \
  >>"$work/target.log" 2>&1 &
target_sessions+=($!)
window_title="^xmessage\$"
wait_until 10 "xmessage shows" sh -c "xdotool search --onlyvisible --classname '^xmessage\$' | grep -q ."

press Control
wait_for_text "Register A Non-Standard Window"
press "Register A Non-Standard Window"
wait_for_text "Find and Register Window..."
press "Find and Register Window..."
wait_for_text "Click On Window..."
# Above the window's button, on its text.
click_screen 750 340
wait_until 10 "the list shows the registered class" tree_holds "table cell | Xmessage"
press Save
last_entry_is() { [ "$(tr -d '\r' <"$data_folder/regwins.mvd" | tail -n 1)" = "$1" ]; }
wait_until 10 "Save writes the registered class last into regwins.mvd" last_entry_is Xmessage
echo "register a window: passed"
