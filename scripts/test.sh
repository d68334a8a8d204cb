#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a short while, then the whole suite
# (GUI tests under Xvfb). The suite's summary comes last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh"
jobs=$(nproc)

echo "== core tests under ASan and UBSan"
"$root/scripts/build.sh" build-asan -DBRODALINE_CORE_ONLY=ON -DBRODALINE_SANITIZE=ON -DBRODALINE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600 | tail -3

if [ -x "$root/scripts/fuzz.sh" ]; then
  echo "== fuzz targets"
  "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
fi

echo "== full suite"
"$root/scripts/build.sh" build
xvfb-run -a ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600
