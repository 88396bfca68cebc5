# With a notification area (a StatusNotifierWatcher of the scenario's own on
# its session bus) the program's icon registers with its hint, picture and
# menu; the hide button hides the main window, the menu's first item (or a
# middle click on the icon) brings it back where it was, and the menu's Quit
# ends the program at once, without saving the preferences.
source "$(dirname "$0")/session.sh" "$@"

/usr/bin/python3 "$here/tray_host.py" watch "$work/tray_items" >>"$work/program.log" 2>&1 &
started_pids+=($!)
wait_until 10 "the watcher owns its name" sh -c "gdbus call --session --dest org.freedesktop.DBus \
  --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher \
  | grep -q true"
tray() { timeout 20 /usr/bin/python3 "$here/tray_host.py" "$1" "$work/tray_items" "${@:2}"; }

add_id "Alice Archer" "alice mutual passphrase 1"
open_main_window
wait_until 10 "the icon registers" test -s "$work/tray_items"
tray show >"$work/item"
cat "$work/item"
grep -qxF "title: Marrowvane" "$work/item" || fail "the item's title is not the hint"
grep -qxF "status: Active" "$work/item" || fail "the item is not shown"
expect "the menu" "Marrowvane Lock Quit" "$(sed -n 's/^menu item: //p' "$work/item" | tr '\n' ' ' | sed 's/ $//')"
icon_file=$(sed -n 's/^icon file: //p' "$work/item")
expect "the icon's picture" "PNG 16x16" "$(identify -format '%m %wx%h' "$icon_file")"

window=$(xdotool search --onlyvisible --pid "$program_pid" | head -n 1)
place_before=$(xdotool getwindowgeometry "$window" | grep Position)
click 136 10  # hide
wait_until 10 "the main window hides" sh -c "! xdotool search --onlyvisible --pid $program_pid | grep -q ."
tray choose Marrowvane
wait_until 10 "the menu's first item shows the main window" \
  sh -c "xdotool search --onlyvisible --pid $program_pid | grep -q ."
expect "the main window's place" "$place_before" "$(xdotool getwindowgeometry "$window" | grep Position)"
! tree_holds "No notification area shows" || fail "the program said that no notification area shows its icon"
click 136 10  # hide
wait_until 10 "the main window hides again" sh -c "! xdotool search --onlyvisible --pid $program_pid | grep -q ."
tray middle
wait_until 10 "a middle click on the icon shows the main window" \
  sh -c "xdotool search --onlyvisible --pid $program_pid | grep -q ."

# A new place of the main window is what Quit saves; the menu's Quit does not.
cp "$data_folder/prefs.mvd" "$work/prefs-before"
xdotool windowmove --sync "$window" 400 200
sleep 0.3
tray choose Quit
wait_until 10 "the menu's Quit ends the program" sh -c "! kill -0 $program_pid 2>/dev/null"
diff "$work/prefs-before" "$data_folder/prefs.mvd" >&2 || fail "the menu's Quit saved the preferences"
# The same move, then the main window's Quit, saves them: the place was there to save.
open_main_window
xdotool windowmove --sync "$(xdotool search --onlyvisible --pid "$program_pid" | head -n 1)" 400 200
sleep 0.3
click_screen $((400 + 80)) $((200 + 280))  # Quit
wait_until 10 "Quit ends the program" sh -c "! kill -0 $program_pid 2>/dev/null"
! cmp -s "$work/prefs-before" "$data_folder/prefs.mvd" || fail "Quit did not save the main window's new place"
[ ! -e "$icon_file" ] || fail "the icon's file outlived the program"
echo "tray icon: passed"
