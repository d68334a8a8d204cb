#!/usr/bin/env bash
# SecondStartRaisesTheFirst.sh PROGRAM LIBRARIES BUILD
# Starts the program, covers its window with another one, then starts it again with a file: the
# second start must end at once with status 0, bring the first window to the top, and open
# nothing. Without a display it runs itself again under an X server of its own.
set -euo pipefail
source "$(dirname "$0")/ProgramFolder.sh"
need_display "$0" "$@"
make_program_folder "$@"
log=$home/program.log
cover=""
cleanup() {
  [ -n "$cover" ] && kill "$cover" 2>/dev/null || true
  kill "$first" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$home"
}

BRODALINE_TEST_CLOSE_MS=20000 run_program >"$log" 2>&1 &
first=$!
trap cleanup EXIT
wait_for_window "Untitled - Brodaline" || { echo "the first window never appeared"; cat "$log"; exit 1; }
main=$window

# Which of two windows is higher: xwininfo lists the root's children from the top down.
top_of() {
  xwininfo -root -children | grep -E "^ *($1|$2) " | head -1 | awk '{print $1}'
}

xmessage -geometry 1000x700+0+0 "cover" &
cover=$!
wait_for_window "xmessage" || { echo "the covering window never appeared"; exit 1; }
covering=$window
[ "$(top_of "$main" "$covering")" = "$covering" ] || { echo "the cover is not on top"; exit 1; }

start=$(date +%s)
status=0
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run NO_AT_BRIDGE=1 \
  timeout 20 "$program" "$home/install/share/Orvane/Brodaline/Garden Layout.ovm+" >>"$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the second start ended with status $status"; cat "$log"; exit 1; }
elapsed=$(( $(date +%s) - start ))
echo "second start ended after ${elapsed}s"
kill -0 "$first" || { echo "the first instance ended"; exit 1; }

for _ in $(seq 1 100); do
  [ "$(top_of "$main" "$covering")" = "$main" ] && break
  sleep 0.05
done
[ "$(top_of "$main" "$covering")" = "$main" ] || { echo "the first window was not raised"; exit 1; }
# The second start's file was not opened: the first window still shows an untitled layout.
[ -n "$(window_id "Untitled - Brodaline")" ] || { echo "the first window's title changed"; exit 1; }
echo "the running window came to the front"
