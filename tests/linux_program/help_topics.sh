# Help opens at the topic of the window it is asked from: the main window's
# at its own, the control window's at the control window's.
source "$(dirname "$0")/session.sh" "$@"

open_main_window
press Help
wait_for_text "page tab | Main Window |  |  | selected"
screenshot linux-help
press OK
wait_until 10 "the help window closes" sh -c "! timeout 20 /usr/bin/python3 '$here/accessible_tree.py' marrowvane-desktop | grep -qF 'page tab | Main Window |  |  | selected'"

press Control
wait_for_text "Register A Non-Standard Window"
screenshot linux-control
press Help
wait_for_text "page tab | Control Window |  |  | selected"
echo "help topics: passed"
