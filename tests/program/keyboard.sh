# The main window from the keyboard: Tab goes from the title panel down to the
# list; Down there chooses a name without arming an operation (no hook is set,
# and a click on notepad is not taken); Escape cancels an armed encryption and
# leaves its name selected; Alt+F4 is Quit: nothing while an operation is
# armed, else the program ends and keeps its position in prefs.mvd.
source "$(dirname "$0")/session.sh"

start_target Notepad 0 notepad
printf 'a text to encrypt' >"$work/mail.txt"
put_text Notepad/Edit "$work/mail.txt"
prepare_program 600 20 "Alice Archer" "Bob Brennan" "Carol Crane"
open_main_window

# A click on the background beside the list gives the main window the keys.
read -r left top _ <<<"$(probe geometry TForm1)"
click_at $((left + 2)) $((top + 150))
wait_until 5 "the main window comes to the front" probe_says TForm1 foreground
for control in "TSpeedButton SpeedButton10" "TSpeedButton SpeedButton8" "TSpeedButton SpeedButton7" \
               "TSpeedButton SpeedButton1" "TSpeedButton SpeedButton2" "ListBox ListBox1"; do
  xdotool key Tab
  wait_until 5 "Tab gives the focus to $control" probe_says "$control" focus TForm1
done

# Without a selection, the first key selects the first name.
xdotool key Down
wait_until 5 "Down selects the first name" probe_says 0 selected TForm1/ListBox1
expect "the hook after Down" 0 "$(probe enabled TForm1/RemoveHookBtn)"
click_at $(probe centre Notepad/Edit)
sleep 1
expect "Edit1 after a click on notepad" "" "$(probe text TForm1/Edit1)"
expect "notepad's text" "a text to encrypt" "$(probe text Notepad/Edit)"
expect "the name chosen by Down" 0 "$(probe selected TForm1/ListBox1)"

arm_identification 2
xdotool key Escape
wait_until 5 "Escape removes the hook" probe_says 0 enabled TForm1/RemoveHookBtn
sleep 1  # longer than a blink of the armed prompt, which would clear the selection
expect "the cancelled encryption's name" 2 "$(probe selected TForm1/ListBox1)"
click_at $(probe centre Notepad/Edit)
sleep 1
expect "Edit1 after Escape and a click on notepad" "" "$(probe text TForm1/Edit1)"
expect "notepad's text after Escape" "a text to encrypt" "$(probe text Notepad/Edit)"

arm_identification 1
xdotool key alt+F4
sleep 1
expect "the hook after Alt+F4 while armed" 1 "$(probe enabled TForm1/RemoveHookBtn)"
xdotool key Escape
wait_until 5 "Escape removes the hook again" probe_says 0 enabled TForm1/RemoveHookBtn
drag_main_window 40 30
read -r left top _ <<<"$(probe geometry TForm1)"
expect "position after the drag" "640 50" "$left $top"
xdotool key alt+F4
wait_for_exit "$program_pid" 30
expect "position saved by Alt+F4 (prefs.mvd lines 5 and 6)" "640 50" "$(preference_line 5) $(preference_line 6)"
