#!/usr/bin/env bash
# CommandLineFile.sh PROGRAM LIBRARIES BUILD
# Starts the program with a file name from the folder that holds the file: a relative name is
# found in the launch folder, not in the sample folder that becomes current during the start,
# and the recent files keep its plain path (no ".."); a name that begins with a dash opens
# after "--", and alone when it names a file; a name that is not UTF-8 opens the file of those
# bytes, and the recent files keep them; a name that cannot be opened shows the load error. No
# start writes a critical message of the toolkit (the Design List, shown at once with a file,
# laid out below its scroll bar's size would). Without a display it runs itself again under an X
# server of its own.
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
cp "$sample" "$here/-dash.ovm+"
cp "$sample" "$here/-lone.ovm+"
mkdir -p "$here/sub"

# start_in FOLDER ARGS...: the program started from FOLDER with ARGS; its pid in $pid. It stays
# long enough after its first paint for a loaded machine's poll of the window list to see it.
start_in() {
  local folder=$1; shift
  (cd "$folder" && BRODALINE_TEST_CLOSE_MS=6000 run_program "$@" >>"$log" 2>&1) &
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
  no_criticals
}

# no_criticals: no start so far wrote a critical message of the toolkit.
no_criticals() {
  if grep -q -- '-CRITICAL' "$log"; then echo "a start wrote critical messages of the toolkit"; cat "$log"; exit 1; fi
}

start_in "$here" rel.ovm+
wait_for_window "rel.ovm+ - Brodaline" || { echo "rel.ovm+ was not opened from the launch folder"; cat "$log"; exit 1; }
echo "a relative name opened from the launch folder"
ends_alone

# A name through ".." is kept in the recent files in its plain form.
start_in "$here/sub" ../rel.ovm+
wait_for_window "rel.ovm+ - Brodaline" || { echo "../rel.ovm+ was not opened"; cat "$log"; exit 1; }
ends_alone
recent=$(grep -A1 'Recent File List' "$home/.config/Brodaline/settings" | grep '"File1"' || true)
[ "$recent" = "\"File1\"=sz:\"$here/rel.ovm+\"" ] || { echo "the recent files keep: $recent"; exit 1; }
echo "the recent files keep the plain path"

# Names that begin with a dash: after "--", and alone when such a file exists.
start_in "$here" -- -dash.ovm+
wait_for_window "-dash.ovm+ - Brodaline" || { echo "-- -dash.ovm+ was not opened"; cat "$log"; exit 1; }
ends_alone
start_in "$here" -lone.ovm+
wait_for_window "-lone.ovm+ - Brodaline" || { echo "-lone.ovm+ was not opened"; cat "$log"; exit 1; }
ends_alone
echo "names that begin with a dash opened"

# The title shows the name's bytes that are not UTF-8 as a replacement character.
start_in "$here" "$(printf 'caf\xe9.ovm+')"
wait_for_window "$(printf 'caf\xef\xbf\xbd.ovm+ - Brodaline')" || {
  echo "the name that is not UTF-8 was not opened"; xwininfo -root -tree | grep -i brodaline; cat "$log"; exit 1; }
echo "a name that is not UTF-8 opened"
ends_alone

# The recent files keep that name's bytes in the settings file, also after a start without it
# (the list is read and written again).
for run in first again; do
  recent=$(grep -A1 'Recent File List' "$home/.config/Brodaline/settings" | grep '"File1"' || true)
  [ "$recent" = "\"File1\"=sz:\"$here/caf\\xe9.ovm+\"" ] || { echo "$run: the recent files keep: $recent"; exit 1; }
  [ "$run" = again ] && break
  start_in "$here"
  wait_for_window "Untitled - Brodaline" || { echo "the program did not start again"; cat "$log"; exit 1; }
  ends_alone
done
echo "the recent files keep the bytes of a name that is not UTF-8"

# A name that cannot be opened shows the load error before the window closes.
start_in "$here" "$(printf 'gone\xe9.ovm+')"
wait_for_window "Warning" || { echo "no load error was shown"; xwininfo -root -tree | grep -i brodaline; cat "$log"; exit 1; }
echo "a name that cannot be opened shows the load error"
no_criticals
stop
