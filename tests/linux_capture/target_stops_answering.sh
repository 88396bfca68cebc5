# A target that stops answering while the operation waits its delay (its
# process stopped, as a hung program is): the user is told, nothing is
# written into it, and the user's clipboard is as it was. Once it answers
# again it holds the reply as before.
source "$(dirname "$0")/session.sh" "$@"

encrypt_in_mousepad_after_delay
pkill -STOP -s "$target_pid"
answer_unicode_question
wait_for_text "The clicked window is not responding. Nothing was changed."
press OK
expect_user_clipboard "after the operation"
pkill -CONT -s "$target_pid"
wait_until 20 "the target answers again with the reply" widget_holds "$application" "$reply"
echo "target stops answering: passed"
