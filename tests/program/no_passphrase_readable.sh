# No window of the program shows a stored passphrase to another program.
source "$(dirname "$0")/session.sh"

prepare_program 600 20 "Alice Archer" "Bob Brennan"
open_main_window
wait_until 10 "the identifications are listed" probe_says "$(printf 'Alice Archer\nBob Brennan')" items TForm1/ListBox1
probe all-texts TForm1 >"$work/texts.txt"
grep -q "Bob Brennan" "$work/texts.txt" || fail "the probe reads no list at all"
if grep -q -e "passphrase of Alice Archer" -e "passphrase of Bob Brennan" "$work/texts.txt"; then fail "a passphrase is readable from the program's windows"; fi
