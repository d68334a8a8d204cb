#!/usr/bin/env bash
# CommandLineFile.sh PROGRAM LIBRARIES BUILD
# Starts the program with a file name from the folder that holds the file: a relative name is
# found in the launch folder, not in the sample folder that becomes current during the start;
# a name that is not UTF-8 opens the file of those bytes; a name that cannot be opened shows
# the load error. Without a display it runs itself again under xvfb-run.
set -euo pipefail
source "$(dirname "$0")/ProgramFolder.sh"
need_display "$0" "$@"
make_program_folder "$@"
log=$home/program.log
pid=""
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap 'stop; rm -rf "$home"' EXIT

# The sample folder exists, so the start makes it current (a first start only creates it).
mkdir -p "$home/Motiforge/Brodaline"
here=$home/here
mkdir -p "$here"
sample="$home/install/share/Orvane/Brodaline/Garden Layout.ovm+"
cp "$sample" "$here/rel.ovm+"
cp "$sample" "$here/$(printf 'caf\xe9.ovm+')"

# start_in FOLDER NAME: the program started from FOLDER with NAME; its pid in $pid.
start_in() {
  (cd "$1" && BRODALINE_TEST_CLOSE_MS=2000 run_program "$2" >>"$log" 2>&1) &
  pid=$!
}

# ends_alone: the program closes its window by itself and ends with status 0.
ends_alone() {
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$log"; exit 1; }
}

start_in "$here" rel.ovm+
wait_for_window "rel.ovm+ - Brodaline" || { echo "rel.ovm+ was not opened from the launch folder"; cat "$log"; exit 1; }
echo "a relative name opened from the launch folder"
ends_alone

# The title shows the name's bytes that are not UTF-8 as a replacement character.
start_in "$here" "$(printf 'caf\xe9.ovm+')"
wait_for_window "$(printf 'caf\xef\xbf\xbd.ovm+ - Brodaline')" || {
  echo "the name that is not UTF-8 was not opened"; xwininfo -root -tree | grep -i brodaline; cat "$log"; exit 1; }
echo "a name that is not UTF-8 opened"
ends_alone

# A name that cannot be opened shows the load error before the window closes.
start_in "$here" "$(printf 'gone\xe9.ovm+')"
wait_for_window "Warning" || { echo "no load error was shown"; xwininfo -root -tree | grep -i brodaline; cat "$log"; exit 1; }
echo "a name that cannot be opened shows the load error"
stop
