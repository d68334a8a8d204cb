#!/usr/bin/env bash
# DesignListWidthUnderWindowManager.sh PROGRAM LIBRARIES BUILD
# Under a window manager (openbox), which sends the main window its size only after the start
# has laid out the panes, a start without a file keeps the Design List as wide as the last run
# left it: the program starts, closes itself and stores its pane layout; the stored width is
# then made 300 pixels, as a person would drag it; two more starts without a file keep 300.
# Runs in an X server of its own, so that the window manager meets no other test's windows.
set -euo pipefail
if [ -z "${BRODALINE_OWN_DISPLAY:-}" ]; then
  BRODALINE_OWN_DISPLAY=1 exec "$(dirname "$0")/../../scripts/xserver.sh" bash "$0" "$@"
fi
source "$(dirname "$0")/ProgramFolder.sh"
make_program_folder "$@"
start_window_manager
settings=$home/.config/Brodaline/settings

# One start without a file that closes itself; prints the Design List dock's stored width.
start_and_exit() {
  # run_program ends its shell in the program: a subshell of its own.
  (BRODALINE_TEST_CLOSE_MS=3000 run_program) >"$home/program.log" 2>&1 || {
    echo "the program failed"; cat "$home/program.log"; exit 1; }
  grep -o 'dock_size(2,0,0)=[0-9]*' "$settings" | cut -d= -f2
}

first=$(start_and_exit)
[ "$first" = 252 ] || { echo "a first start stored the Design List $first pixels wide, not 252"; exit 1; }
sed -i 's/dock_size(2,0,0)=252/dock_size(2,0,0)=300/' "$settings"
for run in 2 3; do
  width=$(start_and_exit)
  [ "$width" = 300 ] || { echo "start $run stored the Design List $width pixels wide, not 300"; exit 1; }
done
echo "the Design List kept its width"
