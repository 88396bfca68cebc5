# Clicking an identification sets the mouse hook; clicks on the program's own
# windows are not counted; the next click on another program's window puts
# that window's class into Edit1 and removes the hook, so a later click on a
# third program, before the run, is not reported.
source "$(dirname "$0")/session.sh"

# The target programs first: a window mapped later covers the topmost one.
start_target Notepad notepad
probe move Notepad 0 330 400 300
start_target WORDPADTOP write
probe move WORDPADTOP 420 330 400 300

printf 'a text to encrypt' >"$work/mail.txt"
probe set-text Notepad/Edit "$(windows_path "$work/mail.txt")"
prepare_program 600 20 "Alice Archer" "Bob Brennan"
# Five seconds between the click and the run, for the checks below.
write_operation_delay 5
start_program
wait_for_window TForm1
expect "hook before any click" 0 "$(probe enabled TForm1/RemoveHookBtn)"

click_at $(probe item-centre TForm1/ListBox1 1)
wait_until 5 "the hook is set" probe_says 1 enabled TForm1/RemoveHookBtn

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
