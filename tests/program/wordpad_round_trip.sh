# Encrypt and decrypt the text of Wine's wordpad (a rich edit, get-text).
source "$(dirname "$0")/round_trip.sh"
round_trip WORDPADTOP RichEdit20W write
