#!/usr/bin/env bash
# StartShowAndClose.sh PROGRAM
# Starts the program with a home of its own, waits until its main window "Brodaline" is
# mapped, and expects the program to close that window by itself and end with status 0.
# Without a display it runs itself again under xvfb-run.
set -euo pipefail
program=$1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a bash "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
log=$home/program.log

HOME=$home XDG_CONFIG_HOME=$home/.config BRODALINE_TEST_CLOSE_MS=3000 NO_AT_BRIDGE=1 \
  "$program" >"$log" 2>&1 &
pid=$!

seen=no
for _ in $(seq 1 600); do
  if xwininfo -name Brodaline 2>/dev/null | grep -q 'Map State: IsViewable'; then
    seen=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done

if [ "$seen" != yes ]; then
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "the main window never appeared"; cat "$log"; exit 1
fi
echo "main window seen"

# The program closes its window after the delay; give it time, then stop it by force.
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"; echo "the program did not end after closing its window"; cat "$log"; exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status"; cat "$log"; exit 1
fi
# It wrote its first-run settings into the user's configuration folder.
grep -q '"MachineType"=dword:11' "$home/.config/Brodaline/settings" || {
  echo "no first-run settings were written"; cat "$log"; exit 1; }
test -d "$home/Motiforge/Brodaline" || { echo "the sample folder was not made"; exit 1; }
echo "closed cleanly"
