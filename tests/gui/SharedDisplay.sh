#!/usr/bin/env bash
# SharedDisplay.sh PROBE ROOT
# The X server the GUI tests share, as the test command starts it (scripts/xserver.sh; this
# test runs on the display it is given, else on one of its own made the same way):
# - it keeps a client that is still connecting when the last other client leaves, as a program
#   is during its start while a test's short-lived client (xwininfo) leaves;
# - it is started among the X servers of other programs that share the machine's network but
#   not this file system (twelve display numbers held that no lock file here tells of), on a
#   number none of them holds.
set -euo pipefail
source "$(dirname "$0")/ProgramFolder.sh"
need_display "$0" "$@"
probe=$1
root=$2

# late_client_is_kept: on $DISPLAY, a client connects, another comes and goes, and the first
# then finishes its connection setup.
late_client_is_kept() {
  local cookie said result
  cookie=$(xauth list "$DISPLAY" 2>/dev/null | awk 'NR == 1 {print $3}')
  coproc LATE { "$probe" late "$cookie"; }
  read -r said <&"${LATE[0]}"
  [ "$said" = connected ] || { echo "the probe could not reach $DISPLAY ($said)"; return 1; }
  xdpyinfo >/dev/null
  echo go >&"${LATE[1]}"
  read -r result <&"${LATE[0]}" || true
  wait "$LATE_PID" 2>/dev/null || true
  [ "$result" = accepted ] || {
    echo "$DISPLAY dropped a client that was still connecting when the last other one left ($result)"
    return 1
  }
}

late_client_is_kept
echo "the display keeps a client that is still connecting"

# Twelve numbers held by other programs' X servers, from a free block up from 600.
first=600
while true; do
  free=1
  for (( n = first; n < first + 13; n++ )); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || grep -qs "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
      free=0
    fi
  done
  [ "$free" -eq 1 ] && break
  first=$((first + 13))
done
coproc HOLD { "$probe" hold "$first" $((first + 11)); }
read -r said <&"${HOLD[0]}"
[ "$said" = held ] || { echo "the other programs' displays could not be held ($said)"; exit 1; }
export -f late_client_is_kept
export probe
status=0
BRODALINE_XSERVER_FIRST=$first "$root/scripts/xserver.sh" bash -c '
  number=${DISPLAY#:}
  [ "$number" -ge '"$((first + 12))"' ] || { echo "the server took $DISPLAY, which another program holds"; exit 1; }
  late_client_is_kept' || status=$?
exec {HOLD[1]}>&-
wait "$HOLD_PID" 2>/dev/null || true
[ "$status" -eq 0 ] || { echo "no sound X server among other programs' ones"; exit 1; }
echo "an X server of its own started among other programs' ones"
