# Decrypt, or a click on a name, arms the mouse hook: the program sees the
# next click on another program's window (xev's here), and that window still
# gets its click. Until such a window's text can be read, the program says
# that it is not accessible, and the hook is gone: later clicks are xev's alone.
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
open_main_window

xev -geometry 300x200+600+450 >"$work/xev.log" 2>&1 &
started_pids+=($!)
wait_until 10 "xev's window shows" sh -c "xdotool search --onlyvisible --name '^Event Tester$' | grep -q ."
xev_clicks() { grep -c '^ButtonPress event' "$work/xev.log" || true; }

for arm in "80 30" "80 65"; do  # Decrypt, then Alice Archer
  before=$(xev_clicks)
  click $arm
  click_screen 750 550
  wait_for_text "Text in the clicked object is not accessible, or the window type is not known."
  wait_until 5 "xev gets the click that the program saw" sh -c "[ \$(grep -c '^ButtonPress event' '$work/xev.log') -gt $before ]"
  press OK
  wait_until 10 "the warning closes" sh -c "! timeout 20 /usr/bin/python3 '$here/accessible_tree.py' marrowvane-desktop | grep -qF 'Text in the clicked object is not accessible'"
done

# Disarmed: a click on xev is xev's alone.
before=$(xev_clicks)
click_screen 750 550
wait_until 5 "xev gets the click" sh -c "[ \$(grep -c '^ButtonPress event' '$work/xev.log') -gt $before ]"
sleep 1
! tree_holds "Text in the clicked object is not accessible" || fail "a click with nothing armed was taken"
echo "click another program: passed"
