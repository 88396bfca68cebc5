# The memory of the real program under Wine: with a sealed store opened by
# the password panel, the process running marrowvane.exe holds its
# passphrases (the search can find them); once its idle minute has locked
# it again, it holds none of them nor the password, in UTF-8 (here the same
# bytes as Windows-1252) nor in UTF-16LE.
source "$(dirname "$0")/session.sh"

# held_encodings FILE TEXT [PIECE]: the encodings of the ASCII TEXT, "UTF-8"
# and "UTF-16LE", that FILE holds, one a line; with PIECE, those in which it
# holds any piece of PIECE characters at a multiple of PIECE, or the last
# PIECE characters: a released block may have lost its first bytes to the
# allocator's bookkeeping and still hold the rest.
held_encodings() {
  local size=${3:-${#2}} start pieces=() piece wide
  for ((start = 0; start + size <= ${#2}; start += size)); do pieces+=("${2:start:size}"); done
  pieces+=("${2: -size}")
  for piece in "${pieces[@]}"; do LC_ALL=C grep -q -a -F -e "$piece" "$1" && { echo UTF-8; break; }; done
  for piece in "${pieces[@]}"; do
    wide=""
    for ((start = 0; start < ${#piece}; start++)); do wide+=$(printf '\\x%02x\\x00' "'${piece:start:1}"); done
    LC_ALL=C grep -q -a -P -e "$wide" "$1" && { echo UTF-16LE; break; }
  done
  return 0
}

prepare_program 600 20
# Of this run only, so that no constant of any program's image holds them.
passphrases=("Kestrel $RANDOM$RANDOM over the salt marsh" "Lantern $RANDOM$RANDOM in the north tower")
password="sesame$RANDOM$RANDOM"
for i in 0 1; do
  printf '%s' "${passphrases[i]}" >"$work/passphrase"
  tool ids add "Name $i" "${store_option[@]}" --passphrase-file "$(windows_path "$work/passphrase")" >/dev/null
done
rm "$work/passphrase"
printf '%s' "$password" >"$work/password"
tool lock --seal "${store_option[@]}" --password-file "$(windows_path "$work/password")"
rm "$work/password"
# Flags 7 to 9 of prefs.mvd: the automatic lock after one idle minute.
sed -i '1s/^\(......\).../\1001/' "$program/prefs.mvd"

open_main_window
wait_until 10 "the password panel covers the main window" probe_says 1 visible TForm1/Panel3
# A fresh Wine desktop passes keys on only to a window clicked once.
click_at $(probe centre TForm1/umEdit2)
sleep 0.5
xdotool type --delay 20 "$password"
wait_until 10 "the password is typed" probe_says ${#password} text-length TForm1/umEdit2
xdotool key Return
wait_until 10 "the password opens the store" probe_says "$(printf 'Name 0\nName 1')" items TForm1/ListBox1
unlocked_at=$SECONDS
pid=$(prefix_process marrowvane.exe)
[ -n "$pid" ] || fail "no marrowvane.exe in this scenario's Wine prefix"

process_memory "$pid" "$work/memory"
[ -s "$work/memory" ] || fail "the program's memory could not be read"
for secret in "${passphrases[@]}" "$password"; do
  [ -n "$(held_encodings "$work/memory" "$secret")" ] || fail "while unlocked, the search does not find \"$secret\""
done

# Left alone, not even probed, for most of the minute.
sleep $((55 - (SECONDS - unlocked_at)))
wait_until 60 "the idle minute locks the program" probe_says 1 visible TForm1/Panel3
[ $((SECONDS - unlocked_at)) -ge 55 ] || fail "locked after $((SECONDS - unlocked_at)) s, before its minute"
process_memory "$pid" "$work/memory"
left=""
for secret in "${passphrases[@]}" "$password"; do
  for encoding in $(held_encodings "$work/memory" "$secret" 12); do left+=" \"$secret\" in $encoding;"; done
done
rm "$work/memory"
[ -z "$left" ] || fail "after the lock the program's memory holds$left"
