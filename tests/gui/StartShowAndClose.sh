#!/usr/bin/env bash
# StartShowAndClose.sh PROGRAM LIBRARIES BUILD
# Starts the program with a home of its own, waits until its main window "Untitled - Brodaline"
# is mapped, and expects the program to report its first paint ("painted", the start-up
# benchmark's mark), close that window by itself and end with status 0. Then starts it again
# with the sample layout on the command line, which shows the Design List as the first start
# left it. Neither start writes a critical message of the toolkit.
# Without a display it runs itself again under an X server of its own (scripts/xserver.sh).
set -euo pipefail
source "$(dirname "$0")/ProgramFolder.sh"
need_display "$0" "$@"
make_program_folder "$@"
log=$home/program.log

# start_show_and_close TITLE [ARGS...]: one start that shows the main window named TITLE, closes
# it by itself and ends with status 0; its output in $log.
start_show_and_close() {
  local title=$1; shift
  BRODALINE_TEST_CLOSE_MS=3000 run_program "$@" >"$log" 2>&1 &
  local pid=$!
  if ! wait_for_window "$title"; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "the main window \"$title\" never appeared"; cat "$log"; exit 1
  fi
  echo "main window \"$title\" seen"
  # The program closes its window after the delay; give it time, then stop it by force.
  for _ in $(seq 1 1200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"; echo "the program did not end after closing its window"; cat "$log"; exit 1
  fi
  local status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status"; cat "$log"; exit 1
  fi
  # No critical message of the toolkit (a widget laid out below its own size, ...).
  if grep -q -- '-CRITICAL' "$log"; then echo "the start wrote critical messages of the toolkit"; cat "$log"; exit 1; fi
}

start_show_and_close "Untitled - Brodaline"
# It wrote its first-run settings into the user's configuration folder and copied the samples.
grep -q '"MachineType"=dword:11' "$home/.config/Brodaline/settings" || {
  echo "no first-run settings were written"; cat "$log"; exit 1; }
test -d "$home/Motiforge/Brodaline" || { echo "the sample folder was not made"; exit 1; }
test -f "$home/Motiforge/Brodaline/Garden Layout.ovm+" || { echo "the sample designs were not copied"; exit 1; }
grep -q '"SampleVersion"=dword:3' "$home/.config/Brodaline/settings" || { echo "the sample copy was not marked"; exit 1; }
grep -qx 'painted' "$log" || { echo "the first paint was not reported"; cat "$log"; exit 1; }
grep -q 'PaneLayout' "$home/.config/Brodaline/settings" || { echo "the pane layout was not kept"; exit 1; }

# With a layout on the command line the Design List shows at once, in the pane layout kept.
start_show_and_close "Garden Layout.ovm+ - Brodaline" "$home/Motiforge/Brodaline/Garden Layout.ovm+"
echo "closed cleanly"
