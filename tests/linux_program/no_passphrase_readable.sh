# Other programs of the session read the program's windows through the
# accessibility bus: no passphrase and no password shows there, neither in
# the setup dialog's grid nor in the field that edits a passphrase's cell,
# nor in the password lock's fields.
source "$(dirname "$0")/session.sh" "$@"

passphrase="alice mutual passphrase 1"
add_id "Alice Archer" "$passphrase"
open_main_window
press Control
press "Identifications and Passphrases"
wait_for_text "ID and Passphrase Setup"
tree_holds "$passphrase" && fail "the setup dialog shows the passphrase to other programs"

# The passphrase's cell, in the first row below the two heading rows.
objects_before=$(accessible_tree | wc -l)
point=$(timeout 20 /usr/bin/python3 "$here/accessible_tree.py" marrowvane-desktop --locate OK)
read -r ok_x ok_y <<<"$point"
# The grid lies above OK: its passphrase column starts 110 px right of OK's middle.
click_screen $((ok_x + 185)) $((ok_y - 111))
wait_until 10 "the passphrase's cell opens its edit field" \
  sh -c "[ \$(timeout 20 /usr/bin/python3 '$here/accessible_tree.py' marrowvane-desktop | wc -l) -gt $objects_before ]"
screenshot linux-setup-editing
tree_holds "$passphrase" && fail "the passphrase's edit field shows it to other programs"
tree_holds "alice mutual" && fail "the passphrase's edit field shows part of it to other programs"
echo "no passphrase readable: passed"
