# Clicking an identification sets the mouse hook; clicks on the program's own
# windows are not counted; the next click on another program's window puts
# that window's class into Edit1 and removes the hook, so a later click on a
# third program, before the run, is not reported.
source "$(dirname "$0")/session.sh"

start_target Notepad 0 notepad
start_target WORDPADTOP 420 write

printf 'a text to encrypt' >"$work/mail.txt"
put_text Notepad/Edit "$work/mail.txt"
prepare_program 600 20 "Alice Archer" "Bob Brennan"
# Five seconds between the click and the run, for the checks below.
write_operation_delay 5
open_main_window
expect "hook before any click" 0 "$(probe enabled TForm1/RemoveHookBtn)"

arm_identification 1

# A click on the program's own title panel is not counted: the hook stays.
click_at $(probe centre TForm1/Panel1)
sleep 0.5
expect "hook after a click on the title panel" 1 "$(probe enabled TForm1/RemoveHookBtn)"
expect "Edit1 after a click on the title panel" "" "$(probe text TForm1/Edit1)"

click_at $(probe centre Notepad/Edit)
wait_until 5 "Edit1 holds notepad's text area class" probe_says Edit text TForm1/Edit1
expect "hook after the reported click" 0 "$(probe enabled TForm1/RemoveHookBtn)"

click_at $(probe centre WORDPADTOP/RichEdit20W)
wait_until 5 "wordpad has the click" probe_says WORDPADTOP foreground
sleep 0.5
expect "Edit1 after a click without the hook" Edit "$(probe text TForm1/Edit1)"
