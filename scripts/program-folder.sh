# Sourced by the scripts that run the Windows program under Wine (needs
# WINEPREFIX):
#   copy_program_folder INSTALLED COPY NAME...  copies the program folder
#       INSTALLED (build/windows/program) to COPY and adds the identifications
#       NAME..., each with a passphrase of its own, with marrowvane-cli.exe
#   windows_path PATH  the Unix PATH as Wine's drive Z: shows it

windows_path() { echo "Z:${1//\//\\}"; }

copy_program_folder() {
  local installed=$1 copy=$2 name passphrase_file
  shift 2
  cp -r "$installed" "$copy"
  passphrase_file=$(mktemp)
  for name in "$@"; do
    printf 'passphrase of %s' "$name" >"$passphrase_file"
    wine "$copy/marrowvane-cli.exe" ids add "$name" --data-dir "$(windows_path "$copy")" \
      --passphrase-file "$(windows_path "$passphrase_file")" >/dev/null
  done
  rm "$passphrase_file"
}
