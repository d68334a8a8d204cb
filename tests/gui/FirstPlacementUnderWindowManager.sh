#!/usr/bin/env bash
# FirstPlacementUnderWindowManager.sh PROGRAM LIBRARIES BUILD
# Under a window manager (openbox) the first start places the main window wholly on the screen:
# on a 1400x1000 screen and on one smaller than the window's usual size. Each screen is an X
# server of its own, so that the window manager meets no other test's windows.
set -euo pipefail
if [ -z "${BRODALINE_OWN_DISPLAY:-}" ]; then
  for screen in 1400x1000 1000x700; do
    BRODALINE_OWN_DISPLAY=1 BRODALINE_XSERVER_SCREEN=$screen \
      "$(dirname "$0")/../../scripts/xserver.sh" bash "$0" "$@" || exit 1
  done
  exit 0
fi
source "$(dirname "$0")/ProgramFolder.sh"
make_program_folder "$@"
start_window_manager

read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}')
run_program >"$home/program.log" 2>&1 &
pid=$!
wait_for_window "Untitled - Brodaline" || { kill "$pid" 2>/dev/null; echo "the main window never appeared"; exit 1; }
sleep 1.5  # the window manager has placed and framed it
# The frame around the window, as the window manager drew it (the window's outermost ancestor
# below the root).
frame=$window
while :; do
  parent=$(xwininfo -children -id "$frame" | awk '/Parent window id:/ {print $4}')
  [ "$parent" = "$(xwininfo -root | awk '/Window id:/ {print $4}')" ] && break
  frame=$parent
done
read -r x y w h < <(xwininfo -id "$frame" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
  /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}')
if [ -n "${BRODALINE_SCREENSHOT_DIR:-}" ] && command -v import >/dev/null; then
  mkdir -p "$BRODALINE_SCREENSHOT_DIR"
  import -window root "$BRODALINE_SCREENSHOT_DIR/first-placement-${screen_w}x${screen_h}.png" || true
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "screen ${screen_w}x${screen_h}: the main window with its frame at ($x,$y), ${w}x${h}"
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_w" ] || [ $((y + h)) -gt "$screen_h" ]; then
  echo "the main window lies partly off the screen"; exit 1
fi
