# Before anything is captured: a program of the capture scenarios starts on
# the prepared reply, shows it on the accessibility bus byte for byte,
# Unicode included, and takes what xdotool types into it, so that a failing
# capture scenario is about the capture.
# Arguments: PROGRAM TOOL HELPERS TARGET CLASS, TARGET one of
# mousepad featherpad claws_composer firefox chromium thunderbird_composer,
# CLASS the toolkit and role of its text widget on the bus.
source "$(dirname "$0")/session.sh" "$@"
target=$4

start_"$target"
# The browsers' page has an editable div below the text area.
fields=(only)
case $target in firefox | chromium) fields=("reply area" "reply div") ;; esac
# Keys of the keyboard's map only: xdotool types other characters by
# remapping a spare key for each, which a busy program may read too late; on
# two busy cores FeatherPad, and Chromium twice in a row, did not show such a
# typed text within 30 s. The reply itself holds the Unicode that the
# scenarios carry.
typed=" see you at noon"
for field in "${fields[@]}"; do
  [ "$field" = only ] || where=("$field")
  wait_until 30 "$application shows the reply in ${where[*]:-its text}" widget_holds "$application" "$reply" "${where[@]}"
  expect "$application's text widget" "$5" "$(widget_text "$application" class "${where[@]}")"
  click_widget "$application" "${where[@]}"
  xdotool key --clearmodifiers ctrl+End
  xdotool type --clearmodifiers --delay 20 -- "$typed"
  { cat "$reply"; printf '%s' "$typed"; } >"$work/typed.txt"
  wait_until 30 "the typed text reaches $application" widget_holds "$application" "$work/typed.txt" "${where[@]}"
done
echo "$application shows its text: passed"
