# Bash completion of the marrowvane command-line tool, loaded by the
# bash-completion package: the commands, their options, file names where a
# file is expected, and the identifications that "marrowvane ids" lists where
# a stored identification is expected (--to, --id, ids remove, ids form). Passphrases
# are never offered: they are only ever read from files or a prompt.

# _marrowvane_word_value WORD: WORD as the shell will pass it, its quotes
# removed and a leading ~ expanded. A word that could run anything when
# evaluated is taken as typed.
_marrowvane_word_value() {
  local value
  if [[ $1 != *[\$\`\;\&\|\<\>\(\)]* ]] && eval "value=$1" 2>/dev/null; then
    printf '%s' "$value"
  else
    printf '%s' "$1"
  fi
}

# Offers the identifications of the store that the command line names, with
# its --data-dir, --store-key-file and --password-file. Standard input is not
# the terminal, so a password-protected store without its password file gives
# nothing instead of asking.
_marrowvane_complete_ids() {
  local -a store_options=()
  local i word name quoted
  for ((i = 2; i < cword; i++)); do
    word=${words[i]}
    case $word in
      --data-dir | --store-key-file | --password-file)
        store_options+=("$word" "$(_marrowvane_word_value "${words[i + 1]-}")")
        ((i++)) ;;
      --data-dir=* | --store-key-file=* | --password-file=*)
        store_options+=("${word%%=*}" "$(_marrowvane_word_value "${word#*=}")") ;;
    esac
  done
  while IFS= read -r name; do
    quoted=$(printf '%q' "$name")
    [[ $quoted == "$cur"* ]] && COMPREPLY+=("$quoted")
  done < <("$(_marrowvane_word_value "${words[0]}")" ids "${store_options[@]}" </dev/null 2>/dev/null)
}

# Sets `arguments` to the words between the command and the cursor that are
# neither options nor the value of one: INPUT, or the verb and NAME of ids.
_marrowvane_arguments() {
  arguments=()
  local i
  for ((i = 2; i < cword; i++)); do
    case ${words[i]} in
      --passphrase-file | --to | --id | --form | --data-dir | --store-key-file | --password-file) ((i++)) ;;
      -?*) ;;
      *) arguments+=("${words[i]}") ;;
    esac
  done
}

# _marrowvane_options OPTION...: offers those of the options that fit the word.
_marrowvane_options() {
  COMPREPLY=($(compgen -W "$*" -- "$cur"))
}

_marrowvane() {
  local cur prev words cword split
  _init_completion -s || return

  case $prev in
    --passphrase-file | --store-key-file | --password-file) _filedir; return ;;
    --data-dir) _filedir -d; return ;;
    --to | --id) _marrowvane_complete_ids; return ;;
    --form) _marrowvane_options classic sealed; return ;;
  esac
  $split && return

  if ((cword == 1)); then
    _marrowvane_options encrypt decrypt ids lock unlock genpass help --help --version
    return
  fi

  # What every command that opens the data folder takes.
  local store_options='--data-dir --store-key-file --password-file --raw --help'
  local -a arguments
  _marrowvane_arguments
  case ${words[1]} in
    encrypt | decrypt)
      if [[ $cur == -* ]]; then
        if [[ ${words[1]} == encrypt ]]; then
          _marrowvane_options --passphrase-file --to --form --id $store_options
        else
          _marrowvane_options --passphrase-file $store_options
        fi
      elif ((${#arguments[@]} == 0)); then
        _filedir
      fi ;;
    ids)
      if [[ $cur == -* ]]; then
        if [[ ${arguments[0]-} == add ]]; then
          _marrowvane_options --passphrase-file $store_options
        elif ((${#arguments[@]} == 0)); then
          _marrowvane_options --forms $store_options
        else
          _marrowvane_options $store_options
        fi
      elif ((${#arguments[@]} == 0)); then
        _marrowvane_options add remove form
      elif [[ ${arguments[0]} == remove || ${arguments[0]} == form ]] && ((${#arguments[@]} == 1)); then
        _marrowvane_complete_ids
      elif [[ ${arguments[0]} == form ]] && ((${#arguments[@]} == 2)); then
        _marrowvane_options classic sealed
      fi ;;
    lock)
      [[ $cur == -* ]] && _marrowvane_options --seal $store_options ;;
    unlock)
      [[ $cur == -* ]] && _marrowvane_options $store_options ;;
    genpass)
      [[ $cur == -* ]] && _marrowvane_options --raw --help ;;
  esac
} &&
  complete -F _marrowvane marrowvane
