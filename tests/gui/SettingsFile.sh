#!/usr/bin/env bash
# SettingsFile.sh PROGRAM LIBRARIES BUILD
# The user's settings file as the real program meets it: a file only its user may read stays so
# when the program rewrites it, and a new one gets what the umask allows; a settings file that
# cannot be read (a FIFO, a folder, a file over the size limit) is never written over: the start
# says so, the file is kept as settings.bak, and the program goes on with its defaults. Settings
# reached through a link are saved into the file the link leads to; the link stays.
# Without a display it runs itself again under an X server of its own.
set -euo pipefail
source "$(dirname "$0")/ProgramFolder.sh"
need_display "$0" "$@"
make_program_folder "$@"
log=$home/program.log
settings=$home/.config/Brodaline/settings
pid=""
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  wait 2>/dev/null || true
  pid=""
}
trap 'stop; rm -rf "$home"' EXIT
mkdir -p "$home/.config/Brodaline"

# run_until_closed: the program starts, paints, closes its window by itself and ends with 0.
run_until_closed() {
  BRODALINE_TEST_CLOSE_MS=500 run_program >>"$log" 2>&1 &
  pid=$!
  wait_for_window "Untitled - Brodaline" || { echo "the main window never appeared"; cat "$log"; exit 1; }
  local status=0
  for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$log"; exit 1; }
}

# A file only its user may read keeps that mode and the user's values when it is rewritten.
printf '[software\\Orvane\\Brodaline\\settings]\n"GridInterval"=dword:150\n' >"$settings"
chmod 600 "$settings"
run_until_closed
grep -q 'Workspace' "$settings" || { echo "the program did not rewrite its settings"; exit 1; }
grep -q '"GridInterval"=dword:150' "$settings" || { echo "the user's value was lost"; cat "$settings"; exit 1; }
[ "$(stat -c %a "$settings")" = 600 ] || { echo "the settings file became $(stat -c %a "$settings")"; exit 1; }
echo "a file only its user may read stays so"

# A new settings file gets what the umask allows.
rm -f "$settings"
(umask 077; run_until_closed)
[ "$(stat -c %a "$settings")" = 600 ] || { echo "a new settings file under umask 077 is $(stat -c %a "$settings")"; exit 1; }
echo "a new settings file follows the umask"

# Settings reached through links to the user's own file, only its user may read, kept elsewhere
# (on another file system when there is one, where no file can be moved across): the links stay,
# and the file they lead to takes the settings, keeps its mode and is replaced whole beside itself.
dotfiles=$(mktemp -d /dev/shm/brodaline-dotfiles.XXXXXX 2>/dev/null || mktemp -d "$home/dotfiles.XXXXXX")
trap 'stop; rm -rf "$home" "$dotfiles"' EXIT
rm -f "$settings"
printf '[software\\Orvane\\Brodaline\\settings]\n"GridInterval"=dword:150\n' >"$dotfiles/brodaline"
chmod 600 "$dotfiles/brodaline"
mkdir -p "$home/.config/chain"
ln -s "$dotfiles/brodaline" "$home/.config/chain/settings"
ln -s ../chain/settings "$settings"
inode=$(stat -c %i "$dotfiles/brodaline")
run_until_closed
[ "$(readlink "$settings")" = ../chain/settings ] && [ "$(readlink "$home/.config/chain/settings")" = "$dotfiles/brodaline" ] || {
  echo "the links to the settings were replaced"; ls -la "$home/.config/Brodaline" "$home/.config/chain"; exit 1; }
grep -q 'Workspace' "$dotfiles/brodaline" && grep -q '"GridInterval"=dword:150' "$dotfiles/brodaline" || {
  echo "the file the links lead to was not updated"; cat "$dotfiles/brodaline"; exit 1; }
[ "$(stat -c %a "$dotfiles/brodaline")" = 600 ] || { echo "the linked settings became $(stat -c %a "$dotfiles/brodaline")"; exit 1; }
[ "$(stat -c %i "$dotfiles/brodaline")" != "$inode" ] || { echo "the linked settings were written over in place"; exit 1; }
[ "$(ls -A "$dotfiles")" = brodaline ] && [ "$(ls -A "$home/.config/Brodaline")" = settings ] || {
  echo "a save left files behind"; ls -la "$dotfiles" "$home/.config/Brodaline"; exit 1; }
echo "settings through a chain of links: the links stay, their file is updated and keeps its mode"

# A link to settings that are not there yet: the file is made where the link leads.
rm -f "$settings"
ln -s "$dotfiles/new-settings" "$settings"
run_until_closed
[ -L "$settings" ] && grep -q '"MachineType"=dword:11' "$dotfiles/new-settings" || {
  echo "a link to new settings"; ls -la "$home/.config/Brodaline" "$dotfiles"; exit 1; }
rm -f "$settings"
echo "a link to settings not there yet: made where it leads"

# Settings that cannot be read: the start warns, keeps them aside, and goes on with defaults.
for kind in fifo folder large; do
  rm -rf "$settings" "$settings.bak"
  case $kind in
    fifo) mkfifo "$settings" ;;
    folder) mkdir -p "$settings/inside" ;;
    large) printf '[software\\Orvane\\Brodaline]\n"MachineType"=dword:5\n' >"$settings"
           truncate -s $(( (16 << 20) + 1 )) "$settings" ;;
  esac
  BRODALINE_TEST_CLOSE_MS=60000 run_program >>"$log" 2>&1 &
  pid=$!
  wait_for_window "Warning" || { echo "$kind: the start did not say that the settings were kept aside"; cat "$log"; exit 1; }
  case $kind in
    fifo) [ -p "$settings.bak" ] ;;
    folder) [ -d "$settings.bak/inside" ] ;;
    large) [ "$(stat -c %s "$settings.bak")" = $(( (16 << 20) + 1 )) ] && head -c 9 "$settings.bak" | grep -q '^\[software' ;;
  esac || { echo "$kind: the settings were not kept as settings.bak"; ls -la "$home/.config/Brodaline"; exit 1; }
  [ -f "$settings" ] && grep -q '"MachineType"=dword:11' "$settings" || {
    echo "$kind: the program did not go on with its defaults"; exit 1; }
  stop
  for _ in $(seq 1 200); do [ -z "$(window_id "Warning")" ] && break; sleep 0.05; done
  echo "$kind: kept as settings.bak, and the user was told"
done
