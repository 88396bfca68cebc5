# The hotkeys: while another program holds Ctrl+Alt+E, checking the hotkeys
# box says so and leaves them off; once it lets go, Ctrl+Alt+D pressed in
# another program (xev) is the program's, not xev's. Until such a window's
# text can be read, the program says that it is not accessible.
source "$(dirname "$0")/session.sh" "$@"

hotkeys_box="Hotkeys: Ctrl+Alt+E encrypts for the selected name, Ctrl+Alt+D decrypts."
check_hotkeys_box() {
  press Control
  wait_for_text "Register A Non-Standard Window"
  press "$hotkeys_box"
  press OK
}

# Another program's grab of Ctrl+Alt+E, as a desktop's own shortcut would hold it.
/usr/bin/python3 - >"$work/grabber.log" 2>&1 <<'PYTHON' &
import ctypes, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                       ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
ControlMask, Mod1Mask, GrabModeAsync = 4, 8, 1
x.XGrabKey(display, x.XKeysymToKeycode(display, ord("e")), ControlMask | Mod1Mask, x.XDefaultRootWindow(display),
           0, GrabModeAsync, GrabModeAsync)
x.XSync(display, 0)
print("grabbed", flush=True)
time.sleep(600)
PYTHON
grabber=$!
started_pids+=("$grabber")
wait_until 10 "the other program grabs Ctrl+Alt+E" grep -q grabbed "$work/grabber.log"

open_main_window
check_hotkeys_box
wait_for_text "Ctrl+Alt+E is already in use by another program, so Marrowvane's hotkeys are off."
# The Control window's OK shows beside the message's, and no window manager
# gives the message the keyboard: the scenario does, and Return is its OK.
xdotool search --onlyvisible --name '^marrowvane$' | tail -n 1 | xargs -I{} xdotool windowfocus --sync {}
xdotool key Return
wait_until 10 "the message closes" sh -c "! timeout 20 /usr/bin/python3 '$here/accessible_tree.py' marrowvane-desktop | grep -qF 'is already in use by another program'"
kill "$grabber"
wait_until 10 "the other program ends" sh -c "! kill -0 $grabber 2>/dev/null"

check_hotkeys_box
sleep 0.5
! tree_holds "is already in use by another program" || fail "the hotkeys were refused with no other program holding them"

xev -geometry 300x200+600+450 >"$work/xev.log" 2>&1 &
started_pids+=($!)
wait_until 10 "xev's window shows" sh -c "xdotool search --onlyvisible --name '^Event Tester$' | grep -q ."
# No window manager gives xev the keyboard: the scenario does.
xdotool search --onlyvisible --name '^Event Tester$' | head -n 1 | xargs -I{} xdotool windowfocus --sync {}
xdotool key ctrl+alt+d
wait_for_text "Text in the clicked object is not accessible, or the window type is not known."
grep -q 'keysym 0x64, d)' "$work/xev.log" && fail "xev got the D of the hotkey"
echo "hotkeys: passed"
