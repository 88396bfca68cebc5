# Sourced by each capture scenario: the session of the Linux program's
# scenarios (a display, the buses, folders of its own), made one in which
# other programs put their text on the accessibility bus, with a window
# manager; then the programs to capture from, each started on a prepared
# text with a timeout and one retry, and the steps of a user with both.
# Arguments of the scenario: PROGRAM TOOL HELPERS, then its own; HELPERS
# the folder of clipboard_owner and key_holder.
source "$(dirname "${BASH_SOURCE[0]}")/../linux_program/session.sh" "$1" "$2"
capture_here=$(dirname "${BASH_SOURCE[0]}")
clipboard_owner_exe=$3/clipboard_owner
key_holder_exe=$3/key_holder

# Every toolkit on X11 with its accessibility bridge on, whatever the
# machine's session says.
unset WAYLAND_DISPLAY
export GNOME_ACCESSIBILITY=1 QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export MOZ_ENABLE_WAYLAND=0

openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
started_pids+=($!)
wait_until 10 "the window manager" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"
# Qt finds the accessibility bus by the root window's property when it runs
# as root, as the scenarios may; others ask the session bus. The bus's
# launcher sets it as well; set here, so that it is there before any program
# starts.
accessibility_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress | sed -e "s/^('//" -e "s/',)\$//")
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$accessibility_bus"

# widget APPLICATION COMMAND [WIDGET-NAME]: text_widget.py on the bus.
widget() { timeout 20 /usr/bin/python3 "$capture_here/text_widget.py" "$@"; }
widget_text() { widget "$@" 2>/dev/null; }
# widget_holds APPLICATION FILE [WIDGET-NAME]: the widget's text is FILE's, byte for byte.
widget_holds() { [ "$(widget_text "$1" text "${@:3}"; echo .)" = "$(cat "$2"; echo .)" ]; }

# The prepared text of every scenario: a reply with accents, a Chinese
# character and an emoji, on three lines.
reply=$work/reply.txt
printf 'Dear Alice,\nthe café opens at 中 noon 🙂\nBob' >"$reply"

# start_target SECONDS COMMAND...: starts COMMAND, the program of
# `application`, and waits at most SECONDS until `ready` succeeds (by
# default: its text widget shows); once more when the first start does not
# get there. target_pid is its process.
start_target() {
  local seconds=$1 attempt
  shift
  for attempt in 1 2; do
    # A session of its own, which holds the helpers a browser starts.
    setsid "$@" >>"$work/target.log" 2>&1 &
    target_pid=$!
    target_sessions+=("$target_pid")
    if wait_until_quiet "$seconds" "${ready[@]}"; then return 0; fi
    echo "$application was not ready in $seconds s (attempt $attempt)" >&2
    end_target_session "$target_pid"
  done
  fail "$application does not start"
}
widget_shows() { widget_text "$application" locate "${where[@]}" >/dev/null; }

# wait_until_quiet SECONDS COMMAND...: as wait_until, but false at the end
# rather than failing the scenario.
wait_until_quiet() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.5
  done
}

# end_target_session SESSION: ends every process of a target's session,
# which setsid started with the target's id, and waits for them; a stopped
# one is let go on first, as it would not take the signal before.
end_target_session() {
  pkill -CONT -s "$1" 2>/dev/null || true
  pkill -TERM -s "$1" 2>/dev/null || true
  for _ in $(seq 25); do pgrep -s "$1" >/dev/null || return 0; sleep 0.2; done
  pkill -KILL -s "$1" 2>/dev/null || true
}
target_sessions=()
end_targets() {
  local session
  for session in "${target_sessions[@]}"; do end_target_session "$session"; done
}
# Without errexit: a failed scenario's status, given back to end_session,
# would end the trap before it ended anything.
trap 'status=$?; set +e; end_targets; (exit $status); end_session' EXIT

# click_widget APPLICATION [WIDGET-NAME]: a click on the text widget.
click_widget() {
  local point
  point=$(widget_text "$1" locate "${@:2}") || fail "no text widget of $1 shows"
  click_screen $point
}

# The programs, each started on the prepared reply by start_PROGRAM, which
# sets `application` and `where` (what picks its text widget out for
# text_widget.py) and `ready`.
reply_address() {
  printf 'file://%s#%s' "$(realpath "$capture_here/reply.html")" \
    "$(/usr/bin/python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(open(sys.argv[1]).read()), end="")' "$reply")"
}

start_mousepad() {
  application=mousepad where=() ready=(widget_shows) window_title="Mousepad\$"
  cp "$reply" "$work/mousepad-reply.txt"
  start_target 30 mousepad "$work/mousepad-reply.txt"
}

start_featherpad() {
  application=FeatherPad where=() ready=(widget_shows) window_title=featherpad-reply
  cp "$reply" "$work/featherpad-reply.txt"
  start_target 30 featherpad "$work/featherpad-reply.txt"
}

# Claws Mail's composer, of an account that fetches nothing; the spelling
# checker, which has no word list here, is off. The reply is typed in.
start_claws_composer() {
  application=claws-mail where=(--window "Compose message") ready=(widget_shows) window_title="Compose message"
  local config=$work/claws mail=$work/claws-mail
  mkdir -p "$config" "$mail"/{inbox,sent,draft,queue,trash}
  printf '[Common]\nenable_aspell=0\n' >"$config/clawsrc"
  printf '%s\n' '[Account: 1]' account_id=1 account_name=bob@example.org is_default=1 'name=Bob Baker' \
    address=bob@example.org protocol=0 receive_server=localhost smtp_server=localhost user_id=bob >"$config/accountrc"
  cat >"$config/folderlist.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<folderlist>
<folder type="mh" name="Mailbox" path="$mail" collapsed="0">
<folderitem type="inbox" name="inbox" path="inbox"/>
<folderitem type="outbox" name="sent" path="sent"/>
<folderitem type="draft" name="draft" path="draft"/>
<folderitem type="queue" name="queue" path="queue"/>
<folderitem type="trash" name="trash" path="trash"/>
</folder>
</folderlist>
XML
  start_target 40 claws-mail --alternate-config-dir "$config" --compose
  type_reply
}

# Firefox ESR and Chromium on the local page: `where` names the text area;
# the editable div is where=("reply div").
start_firefox() {
  application=Firefox where=("reply area") ready=(widget_shows) window_title="Mozilla Firefox"
  mkdir -p "$work/firefox"
  cp "$capture_here/firefox-user.js" "$work/firefox/user.js"
  start_target 60 firefox-esr --no-remote --profile "$work/firefox" "$(reply_address)"
}

start_chromium() {
  application=Chromium where=("reply area") ready=(widget_shows) window_title="Chromium\$"
  start_target 60 chromium --no-sandbox --password-store=basic --user-data-dir="$work/chromium" \
    --no-first-run --disable-background-networking --disable-component-update --disable-sync --disable-gpu \
    --force-renderer-accessibility --window-position=200,0 --window-size=820,740 "$(reply_address)"
}

# Thunderbird's composer: its main window of a local identity first, whose
# Ctrl+N writes a new message; the reply is typed in.
start_thunderbird_composer() {
  application=Thunderbird where=(--window "Write:") window_title="^Write:"
  ready=(sh -c "xdotool search --onlyvisible --name 'Mozilla Thunderbird\$' | grep -q .")
  mkdir -p "$work/thunderbird"
  cp "$capture_here/thunderbird-user.js" "$work/thunderbird/user.js"
  start_target 60 thunderbird --no-remote --profile "$work/thunderbird"
  local attempt
  for attempt in 1 2; do
    xdotool search --onlyvisible --name 'Mozilla Thunderbird$' windowactivate --sync 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+n
    wait_until_quiet 20 widget_shows && break
  done
  type_reply
}

# type_reply: types the prepared reply into the widget, as its user would.
type_reply() {
  local line first=1
  click_widget "$application" "${where[@]}"
  while IFS= read -r line || [ -n "$line" ]; do
    [ $first = 1 ] || xdotool key --clearmodifiers Return
    xdotool type --clearmodifiers --delay 20 -- "$line"
    first=0
  done <"$reply"
  wait_until_quiet 30 widget_holds "$application" "$reply" "${where[@]}" ||
    fail "not within 30 s: the typed reply shows in $application; it shows:" \
      "$(widget_text "$application" text "${where[@]}")"
}

# place_target: the target's windows to the right of the main window, which
# the scenarios keep at the desktop's left edge, so that no click on the
# target lands on the main window that stays above it. A window that its
# program maximized stays so; the clicks on it go to its widget's middle.
place_target() {
  local window
  for window in $(xdotool search --onlyvisible --name "$window_title" 2>/dev/null); do
    xdotool windowmove "$window" 200 0 windowsize "$window" 820 740 2>/dev/null || true
  done
  sleep 0.5
}

# click X Y: at a point of the main window, wherever the window manager put it.
click() {
  local window geometry
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry --shell "$window")
    if grep -qx 'WIDTH=162' <<<"$geometry" && grep -qx 'HEIGHT=294' <<<"$geometry"; then
      eval "$(grep -E '^(X|Y)=' <<<"$geometry")"
      click_screen $((X + $1)) $((Y + $2))
      return
    fi
  done
  fail "the main window does not show"
}

# write_preferences DELAY [hotkeys]: the program's preferences, its main
# window at the desktop's left edge, the plus button down (it keeps running
# after each operation), the operation delay DELAY seconds, the hotkeys on
# where asked for.
main_left=0
main_top=0
write_preferences() {
  local flags=001000000
  [ "${2:-}" != hotkeys ] || flags=001001000
  mkdir -p "$data_folder"
  printf '%s\r\n%s\r\ndummy\r\n\r\n%s\r\n%s\r\n' "$flags" "$1" "$main_left" "$main_top" >"$data_folder/prefs.mvd"
}

# hold_user_clipboard: the user's copy, of several targets, on the clipboard.
hold_user_clipboard() {
  "$clipboard_owner_exe" >"$work/clipboard-owner.out" 2>>"$work/program.log" &
  started_pids+=($!)
  wait_until 10 "the user's copy is on the clipboard" grep -qs holding "$work/clipboard-owner.out"
}

# clipboard_target NAME: the bytes of the clipboard's target NAME, in hex.
clipboard_target() { timeout 10 xclip -o -selection clipboard -t "$1" | od -An -tx1 -v | tr -d ' \n'; }
clipboard_target_is() { [ "$(clipboard_target "$1")" = "$2" ]; }

# expect_user_clipboard WHEN: the clipboard serves every target of the
# user's copy, byte for byte. The program puts it back once the target has
# stopped asking for the block, which may be a moment after the block shows.
expect_user_clipboard() {
  local name bytes
  while read -r name bytes; do
    wait_until_quiet 3 clipboard_target_is "$name" "$bytes" ||
      expect "$1: the clipboard's $name" "$bytes" "$(clipboard_target "$name")"
  done < <("$clipboard_owner_exe" --print)
}

# The main window's list and buttons, at their places in the main window.
choose_name() { click 80 65; }  # the first identification
click_decrypt() { click 80 30; }

# widget_begins_with TEXT: the target's widget begins with TEXT.
widget_begins_with() { [[ "$(widget_text "$application" text "${where[@]}")" == "$1"* ]]; }
begin_line="*** Begin Marrowvane Message ***"

# answer_unicode_question: Yes to encrypting the reply in the Unicode form.
answer_unicode_question() {
  wait_for_text "The text holds characters outside Windows-1252. Encrypt it as Unicode?"
  press Yes
}

# The display window's text view, the program's one editable text that
# shows; a result's last line ends with a line break there.
displayed_text() { widget_text marrowvane-desktop text | tr -d '\r'; }
displayed_holds() { [ "$(displayed_text)" = "$(cat "$1")" ]; }

# encrypt_by_click: the first name, then the target's text, which becomes a block.
encrypt_by_click() {
  choose_name
  click_widget "$application" "${where[@]}"
  answer_unicode_question
  wait_until 20 "a block replaces the reply in $application" widget_begins_with "$begin_line"
}

# decrypt_by_click_and_return: Decrypt, then the block, which shows as the
# reply in the display window; Return puts the reply back in its place.
decrypt_by_click_and_return() {
  click_decrypt
  click_widget "$application" "${where[@]}"
  wait_until 20 "the display window shows the reply" displayed_holds "$reply"
  press Return
  wait_until 20 "Return puts the reply back into $application" widget_holds "$application" "$reply" "${where[@]}"
}

# encrypt_in_mousepad_after_delay: the user's clipboard held, mousepad on
# the reply, and a click on its text to encrypt it, which waits 3 s before
# it runs: what the scenario does next happens during the delay.
encrypt_in_mousepad_after_delay() {
  add_id "Alice Archer" "alice mutual passphrase 1"
  write_preferences 3
  hold_user_clipboard
  start_mousepad
  place_target
  open_main_window
  choose_name
  click_widget "$application"
}

# select_all_in_target: a click on the target's text, then Ctrl+A.
select_all_in_target() {
  click_widget "$application" "${where[@]}"
  xdotool key --clearmodifiers ctrl+a
  sleep 0.3
}

# choose_name_for_hotkeys: a click on the first name arms an encryption,
# which Escape calls off, leaving the name chosen for the hotkeys.
choose_name_for_hotkeys() {
  choose_name
  xdotool key --clearmodifiers Escape
  sleep 0.3
}

# encrypt_by_hotkey: the whole reply selected, Ctrl+Alt+E, for the name
# that the list has chosen.
encrypt_by_hotkey() {
  select_all_in_target
  xdotool key --clearmodifiers ctrl+alt+e
  answer_unicode_question
  wait_until 20 "a block replaces the reply in $application" widget_begins_with "$begin_line"
}

# decrypt_by_hotkey_and_return: the block selected, Ctrl+Alt+D; Return puts
# the reply back in place of the block.
decrypt_by_hotkey_and_return() {
  select_all_in_target
  xdotool key --clearmodifiers ctrl+alt+d
  wait_until 20 "the display window shows the reply" displayed_holds "$reply"
  press Return
  wait_until 20 "Return puts the reply back into $application" widget_holds "$application" "$reply" "${where[@]}"
}
