# A target that stops answering while the operation waits its delay (its
# process stopped, as a hung program is): the user is told, nothing is
# written into it, and the user's clipboard is as it was. Once it answers
# again it holds the reply as before.
source "$(dirname "$0")/session.sh" "$@"

encrypt_in_mousepad_after_delay
pkill -STOP -s "$target_pid"
resume_target() { pkill -CONT -s "$target_pid" 2>/dev/null || true; }
trap 'status=$?; set +e; resume_target; end_targets; (exit $status); end_session' EXIT
answer_unicode_question
wait_for_text "The clicked window is not responding. Nothing was changed."
press OK
expect_user_clipboard "after the operation"
resume_target
wait_until 20 "the target answers again with the reply" widget_holds "$application" "$reply"
echo "target stops answering: passed"
