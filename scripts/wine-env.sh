# Sourced by the scripts that run Windows programs: a fresh Wine prefix on a
# virtual display of their own.
#   start_wine_desktop DIR  exports WINEPREFIX (DIR/prefix), WINEDEBUG,
#                           WINEDLLOVERRIDES and DISPLAY, starts Xvfb on a free
#                           display, a persistent wineserver and wineboot
#                           (its output in DIR/wineboot.log)
#   stop_wine_desktop       ends every process of that prefix and the display
#   main_window_shown       whether the program's main window is shown there;
#                           its X window id in main_window
# Call stop_wine_desktop from an EXIT trap set before start_wine_desktop.
# Wine takes its code pages from the locale: that of common.sh.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_wine_desktop() {
  local dir=$1
  # No mono or gecko prompts; and no winemenubuilder, which would copy the
  # prefix's Start-menu shortcuts into this machine's desktop menus.
  export WINEPREFIX=$dir/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  start_virtual_display "$dir"
  wine_xvfb_pid=$virtual_display_pid

  # A persistent server first, and wineboot's output away from the programs:
  # otherwise Wine's services inherit the first program's output and every
  # later program waits for them.
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot -i >"$dir/wineboot.log" 2>&1
}

stop_wine_desktop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "${wine_xvfb_pid:-}" ]; then kill "$wine_xvfb_pid" 2>/dev/null || true; fi
}

main_window_shown() {
  # The program has more windows captioned "Marrowvane"; only the main one is shown.
  main_window=$(xdotool search --onlyvisible --name '^Marrowvane$' 2>/dev/null | head -n 1)
  [ -n "$main_window" ]
}
