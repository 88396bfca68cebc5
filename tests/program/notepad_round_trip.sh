# Encrypt and decrypt the text of Wine's notepad (entry "Edit", get-text).
source "$(dirname "$0")/round_trip.sh"
round_trip Notepad Edit notepad
