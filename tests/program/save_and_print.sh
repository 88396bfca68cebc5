# The display window's Save and Print on the Wine desktop: a decrypted
# message saved as "letter" through the system's save dialog is found in
# letter.txt, in the folder that the preferences remember; printed on a
# PostScript printer whose port is a file, its text comes back from that
# file. Right-clicking Print opens the print options, whose Printer Setup
# shows the system's print dialog; right-clicking Wrap opens them at the
# pointer, and Font Setup shows the font dialog.
source "$(dirname "$0")/session.sh"

printer_output=$work/printed.ps
description=$(ls /usr/share/ghostscript/*/lib/ghostpdf.ppd | head -n 1)
wine "$(dirname "$probe_exe")/add_test_printer.exe" "Test Printer" "$printer_output" "$(windows_path "$description")"

start_target WORDPADTOP 0 write
prepare_program 600 20 "Bob Brennan"
saves=$work/saves
mkdir -p "$saves"
# The save dialog opens in the last save folder, line 4 of the preferences.
write_save_folder "$saves"

printf 'Dear Bob,\r\n\r\nthe meeting is at noon.\r\n' >"$work/mail.txt"
encrypt_with_tool "Bob Brennan" "$work/mail.txt" >"$work/block.txt"
put_text WORDPADTOP/RichEdit20W "$work/block.txt"

open_main_window
decrypt_from WORDPADTOP/RichEdit20W
expect_displayed "$mail"

save_as letter
wait_until 10 "letter.txt is written" test -s "$saves/letter.txt"
expect "the saved text" "$mail" "$(tr -d '\r' <"$saves/letter.txt")"
expect "the remembered folder" "$(windows_path "$saves")\\" "$(preference_line 4)"

# Print: the job goes to the printer's file.
click_at $(probe centre TMVDisplay/BitBtn5)
wait_until 30 "the printed job" test -s "$printer_output"
sleep 1
# Ghostscript gives the spaces back as no-break spaces.
printed=$(gs -q -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- "$printer_output" | tr -d '\r' |
  sed 's/\xc2\xa0/ /g; s/^ *//; s/ *$//')
grep -qx 'Dear Bob,' <<<"$printed" || fail "the printed text lacks its first line: $printed"
grep -qx 'the meeting is at noon.' <<<"$printed" || fail "the printed text lacks its last line: $printed"

# The print options on Print's right button, at Print's corner less 18 across and 19 up.
read -r display_left display_top _ < <(probe geometry TMVDisplay)
read -r print_x print_y < <(probe centre TMVDisplay/BitBtn5)
xdotool mousemove "$print_x" "$print_y" click 3
wait_for_window '#32768'
read -r menu_left menu_top _ < <(probe geometry '#32768')
expect "the print options' place" "$((display_left + 452 - 18)) $((display_top + 337 - 19))" "$menu_left $menu_top"
click_at $((menu_left + 30)) $((menu_top + 10))
wait_for_window '#32770'
sleep 1
screenshot print_dialog '#32770'
probe press-ok
wait_until 10 "the print dialog closes" probe_says 0 count '#32770'

read -r wrap_x wrap_y < <(probe centre TMVDisplay/BitBtn6)
xdotool mousemove "$wrap_x" "$wrap_y" click 3
wait_for_window '#32768'
read -r menu_left menu_top _ menu_height _ < <(probe geometry '#32768')
expect "the print options at the pointer" "$wrap_x $wrap_y" "$menu_left $menu_top"
click_at $((menu_left + 30)) $((menu_top + menu_height * 3 / 4))
wait_for_window '#32770'
sleep 1
screenshot font_dialog '#32770'
probe press-ok
wait_until 10 "the font dialog closes" probe_says 0 count '#32770'
