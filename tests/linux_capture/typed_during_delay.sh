# What the user types into the reply while the operation waits its delay is
# kept: the block does not overwrite it and shows in the display window.
source "$(dirname "$0")/session.sh" "$@"

encrypt_in_mousepad_after_delay
xdotool key --clearmodifiers ctrl+End
xdotool type --clearmodifiers --delay 20 -- " P.S. Bring the map."
{ cat "$reply"; printf ' P.S. Bring the map.'; } >"$work/typed.txt"
answer_unicode_question
wait_until 20 "the block shows in the display window" sh -c "timeout 20 /usr/bin/python3 '$capture_here/text_widget.py' marrowvane-desktop text | grep -qF '$begin_line'"
expect "the reply with what was typed" "$(cat "$work/typed.txt")" "$(widget_text "$application" text)"
expect_user_clipboard "after the operation"
echo "typed during the delay: passed"
