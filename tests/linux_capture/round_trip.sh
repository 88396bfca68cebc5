# A reply in another program's text widget, encrypted by a click and
# decrypted back by Decrypt and Return, then the same by the hotkeys: the
# reply comes back byte for byte, Unicode included, and the user's clipboard
# of several targets is as it was after every operation.
# Arguments: PROGRAM TOOL HELPERS TARGET [FIELD], TARGET as for
# programs_show_their_text.sh, FIELD the browsers' "reply area" or "reply div".
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
write_preferences 1 hotkeys
hold_user_clipboard
start_"$4"
[ -z "${5:-}" ] || where=("$5")
place_target
open_main_window

encrypt_by_click
expect_user_clipboard "after encrypting by a click"
decrypt_by_click_and_return
expect_user_clipboard "after decrypting by a click"

choose_name_for_hotkeys
encrypt_by_hotkey
expect_user_clipboard "after encrypting by the hotkey"
decrypt_by_hotkey_and_return
expect_user_clipboard "after decrypting by the hotkey"
echo "round trip in $application ${5:-}: passed"
