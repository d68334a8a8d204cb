#!/usr/bin/env bash
# xserver.sh COMMAND [ARGS...]
# Runs COMMAND under an X server of its own (Xvfb, 1280x1024 unless BRODALINE_XSERVER_SCREEN
# names another size, 24 bits), with DISPLAY and
# XAUTHORITY set for it and everything it starts, and ends the server afterwards; the status is
# COMMAND's. What the test command's suite and the GUI tests share:
# - The server never resets. An X server resets when its last client leaves and drops a client
#   that is still connecting at that moment: a program starting while a test's short-lived
#   client (xwininfo, a finished test) leaves would miss the display ("Unable to initialize
#   GTK+").
# - Its display number is one no other X server holds, on this machine or beside it: the search
#   starts at 99 (BRODALINE_XSERVER_FIRST) and skips every number with a lock file, a socket
#   file or a socket in the abstract namespace, which the X servers of programs in other file
#   systems (a CI root on the same machine) hold without a lock file here; a number taken while
#   the server starts makes it end, and the next is tried, as long as there are numbers.
# - Its cookie is its own, so no other program's client draws on it.
set -euo pipefail
first=${BRODALINE_XSERVER_FIRST:-99}
dir=$(mktemp -d -t brodaline-xserver.XXXXXX)
server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 143' TERM INT HUP

export XAUTHORITY=$dir/Xauthority
cookie=$(mcookie)
: >"$XAUTHORITY"

# A number some X server holds, or held and left its lock behind.
taken() {
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] ||
    grep -qs "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}

for (( n = first; n < first + 1000; n++ )); do
  taken "$n" && continue
  xauth -q add ":$n" . "$cookie"
  : >"$dir/ready"
  # The server writes its number to descriptor 3 once it takes clients; it ends at once when
  # another server holds the number.
  Xvfb ":$n" -displayfd 3 -noreset -nolisten tcp -auth "$XAUTHORITY" -screen 0 "${BRODALINE_XSERVER_SCREEN:-1280x1024}x24" \
    3>"$dir/ready" >"$dir/server.log" 2>&1 &
  server=$!
  while kill -0 "$server" 2>/dev/null && [ ! -s "$dir/ready" ]; do sleep 0.02; done
  if [ -s "$dir/ready" ]; then
    export DISPLAY=:$n
    break
  fi
  wait "$server" 2>/dev/null || true
  server=""
  xauth -q remove ":$n"
  grep -q "already" "$dir/server.log" || break  # not a taken number: the server cannot start at all
done
if [ -z "$server" ]; then
  echo "xserver.sh: no X server could be started" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
"$@"
