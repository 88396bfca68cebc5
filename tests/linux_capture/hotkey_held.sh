# Another program holds Ctrl+Alt+E: the program says so once and turns its
# hotkeys off, in its preferences too.
source "$(dirname "$0")/session.sh" "$@"

"$key_holder_exe" >"$work/key-holder.out" 2>>"$work/program.log" &
started_pids+=($!)
wait_until 10 "the other program holds the key" grep -qs holding "$work/key-holder.out"
add_id "Alice Archer" "alice mutual passphrase 1"
write_preferences 1 hotkeys
open_main_window
wait_for_text "Ctrl+Alt+E is already in use by another program, so Marrowvane's hotkeys are off."
press OK
wait_until 10 "the hotkeys are off in the preferences" sh -c "head -c 6 '$data_folder/prefs.mvd' | grep -qx 001000"
echo "a hotkey held by another program: passed"
