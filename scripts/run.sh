#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (under Xvfb when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DBRODALINE_TESTS=OFF
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: starting brodaline under Xvfb."
  exec "$root/scripts/xserver.sh" "$root/build/bin/brodaline" "$@"
fi
exec "$root/build/bin/brodaline" "$@"
