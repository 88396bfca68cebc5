# The help window opened by the main window's Help: each of its six tabs,
# selected by a click on its tab, shows its own texts and hides the others';
# OK closes the window and the program goes on.
source "$(dirname "$0")/session.sh"

prepare_program 20 20 "Alice Archer" "Bob Brennan"
open_main_window
click_until 20 "Help opens the help window" TForm1/SpeedButton5 window_shown THelp

# One text of each tab, in tab order, and the name of its screenshot.
markers=(DecryptingText ControlWindowText GridText RegisteringText WarrantyText AboutText)
names=(main-window control-window names-passphrases register-window disclaimer about)

# expect_tab N: the marker of tab N is visible, those of its neighbours are not.
expect_tab() {
  local tab=$1 other
  wait_until 5 "tab $tab shows ${markers[$tab]}" probe_says 1 visible "THelp/${markers[$tab]}"
  for other in $(((tab + 5) % 6)) $(((tab + 1) % 6)); do
    expect "tab $tab hides ${markers[$other]}" 0 "$(probe visible "THelp/${markers[$other]}")"
  done
  sleep 0.5  # time to paint before the picture
  screenshot "help-$tab-${names[$tab]}" THelp
}

expect_tab 0
# The tabs lie side by side along the top of the tab strip: walk right along
# that row, clicking, until the next tab's text shows.
read -r strip_left strip_top strip_width _ < <(probe geometry THelp/TabControl1)
x=$((strip_left + 6))
y=$((strip_top + 10))
for tab in 1 2 3 4 5; do
  until [ "$(probe visible "THelp/${markers[$tab]}")" = 1 ]; do
    x=$((x + 16))  # a step narrower than any tab
    [ $x -lt $((strip_left + strip_width)) ] || fail "no tab shows ${markers[$tab]}"
    click_at $x $y
    sleep 0.3
  done
  expect_tab $tab
done

expect "the maker's line" "by the Marrowvane developers" "$(probe text THelp/Label5)"
click_at $(probe centre THelp/Label5)
sleep 0.5
expect "clicking the maker's name leaves the window open" 1 "$(probe count THelp)"

click_to_close "OK closes the help window" THelp/BitBtn2
expect "the main window stays" 1 "$(probe count TForm1)"
