# Sourced by the scripts: a home of the test's own and a program folder beside it that holds the
# program, the stand-in transfer and preview libraries and, one level up, the build's sample
# designs (share/) and DataFiles (the stitch fonts).
#   need_display "$0" "$@"                        without a display, runs the script under an X
#                                                 server of its own, as the test command's suite
#                                                 runs (scripts/xserver.sh)
#   make_program_folder PROGRAM LIBRARIES BUILD   sets $home and $program
need_display() {
  if [ -z "${DISPLAY:-}" ]; then
    exec "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xserver.sh" bash "$@"
  fi
}

make_program_folder() {
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/install/bin" "$home/run"
  chmod 700 "$home/run"
  cp -l "$1" "$home/install/bin/brodaline" 2>/dev/null || cp "$1" "$home/install/bin/brodaline"
  cp "$2"/*.so "$home/install/bin/"
  ln -s "$3/share" "$home/install/share"
  ln -s "$3/DataFiles" "$home/install/DataFiles"
  program=$home/install/bin/brodaline
}

# start_window_manager: openbox on the display, ended with the test (after make_program_folder).
start_window_manager() {
  command -v openbox >/dev/null || { echo "openbox is missing (scripts/setup.sh installs it)"; exit 1; }
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null || true; rm -rf "$home"' EXIT
  sleep 0.5  # the window manager takes the screen
}

# run_program [ARGS...] &: the program in the test's home, in the background (or a subshell of
# its own), which it replaces, so that $! is the program's own pid and killing it ends the
# program rather than leaving it running on the display.
run_program() {
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run NO_AT_BRIDGE=1 exec "$program" "$@"
}

# The id of the mapped top-level window whose name is exactly $1, or nothing. The names are read
# as UTF-8 whatever the test command's locale: in the C locale xwininfo shows a name with a
# character beyond ASCII as a conversion failure.
window_id() {
  LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}' | while read -r id; do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then echo "$id"; break; fi
  done
}

# Waits up to 30 s for the window named $1; its id in $window.
wait_for_window() {
  window=""
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(window_id "$1")
    [ -n "$window" ] && return 0
    sleep 0.05
  done
  return 1
}
