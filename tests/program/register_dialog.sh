# The registered-windows dialog as a user reaches it (Control, then "Register
# A Non-Standard Window"): Find and Register, then a click on wordpad's text
# registers its class, which Save writes to regwins.mvd; an entry is deleted
# through the list's right-click menu. Help opens at its own topic from the
# parameters, setup and register dialogs.
source "$(dirname "$0")/session.sh"

start_target WORDPADTOP 0 write
prepare_program 600 20 "Alice Archer"
open_main_window

# help_from BUTTON MARKER NAME: BUTTON opens the help window showing MARKER; OK closes it.
help_from() {
  click_until 10 "$1 opens the help window" "$1" probe_says 1 visible THelp
  wait_until 5 "the help shows $2" probe_says 1 visible "THelp/$2"
  sleep 0.5
  screenshot "$3" THelp
  click_to_close "OK closes the help window" THelp/BitBtn2
}

open_parameters_dialog
help_from TParameters/BitBtn3 ControlWindowText help-from-parameters

open_setup_dialog
help_from TPassphrase/BitBtn3 GridText help-from-setup
click_to_close "Cancel closes the setup dialog" TPassphrase/BitBtn2

click_until 10 "its second wide button opens the register dialog" TParameters/BitBtn5 probe_says 1 visible TRegisterWindow
screenshot register-dialog TRegisterWindow
help_from TRegisterWindow/SpeedButton1 RegisteringText help-from-register

click_until 10 "Find and Register arms register mode" TRegisterWindow/BitBtn3 \
  probe_says 0 enabled TRegisterWindow/BitBtn1
click_at $(probe centre WORDPADTOP/RichEdit20W)
# A rich edit's class name looks like a control without text: the program asks first.
wait_for_window TWarnMessages
click_to_close "Yes registers it" TWarnMessages/BitBtn1
expect "the registered class" RichEdit20W "$(probe items TRegisterWindow/ListBox1 | tr -d '\r' | tail -n 1)"
expect "Save is enabled again" 1 "$(probe enabled TRegisterWindow/BitBtn1)"
expect "the main window stays hidden under the register dialog" 0 "$(probe count TForm1)"

# Delete "Memo" through the menu: its note first, then the question.
click_at $(probe item-centre TRegisterWindow/ListBox1 0)
sleep 0.5
xdotool mousemove $(probe item-centre TRegisterWindow/ListBox1 0) click 3
sleep 1
xdotool key Down Down Return
wait_until 5 "the standard entry's note" probe_says \
  "Note: Memo is a standard component name and should not be modified!" message
probe press-ok
wait_until 5 "the question" probe_says "Do you wish to delete the highlighted registered window?" message
xdotool key Return  # Yes is the default answer
first_entry_is() { [ "$(probe items TRegisterWindow/ListBox1 | head -n 1 | tr -d '\r')" = "$1" ]; }
wait_until 5 "Memo is deleted" first_entry_is RichEdit

click_to_close "Save closes the register dialog" TRegisterWindow/BitBtn1
expect "regwins.mvd as saved" "$(printf 'RichEdit\nEdit\nAfx:400000:3028\nInternet Explorer\xB9\nRICHCNTL\xB2\nRichEdit20W')" \
  "$(tr -d '\r' <"$program/regwins.mvd")"
