# Started where its display is no X display (GTK's Broadway backend stands in
# for a Wayland compositor here), the program says once what needs X11 and
# what works, and starts as ever.
source "$(dirname "$0")/session.sh" "$@"

add_id "Alice Archer" "alice mutual passphrase 1"
broadwayd --port 0 --address 127.0.0.1 :41 >"$work/broadway.log" 2>&1 &
started_pids+=($!)
wait_until 10 "the Broadway display" grep -q "Listening on" "$work/broadway.log"
env -u DISPLAY GDK_BACKEND=broadway BROADWAY_DISPLAY=:41 WAYLAND_DISPLAY=wayland-of-the-scenario \
  "$program_exe" >>"$work/program.log" 2>&1 &
program_pid=$!
started_pids+=("$program_pid")
wait_for_text "Marrowvane runs on Wayland here, where it cannot see a click on another program's window."
press_by_bus OK
wait_for_text "Alice Archer"
sleep 1
! tree_holds "Marrowvane runs on Wayland here" || fail "the notice came again"
echo "wayland notice: passed"
