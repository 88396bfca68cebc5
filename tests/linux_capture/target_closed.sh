# A target closed while the operation waits its delay: the block shows in
# the display window.
source "$(dirname "$0")/session.sh" "$@"

encrypt_in_mousepad_after_delay
end_target_session "$target_pid"
answer_unicode_question
wait_until 20 "the block shows in the display window" sh -c "timeout 20 /usr/bin/python3 '$capture_here/text_widget.py' marrowvane-desktop text | grep -qF '$begin_line'"
echo "target closed during the delay: passed"
