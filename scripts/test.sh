#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzz target for a short while (FUZZ_SECONDS, default 20),
# then the whole suite with the GUI tests under Xvfb. The suite's summary comes last.
# The sanitizer tests and the fuzz targets share one clang build (build-sanfuzz), so the core
# is compiled twice in all, not three times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh"
jobs=$(nproc)
# The tests that run worker threads (CThreadCtrl, the thumbnail worker, and the transfer
# worker against a machine unplugged mid-transfer).
tsan_tests='^(ThreadCtrl|ThumbnailChain|FileManagerThreads)\.'

echo "== core tests under ASan and UBSan"
"$root/scripts/build.sh" build-sanfuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRODALINE_CORE_ONLY=ON -DBRODALINE_SANITIZE=ON -DBRODALINE_FUZZ=ON -DBRODALINE_BENCH=OFF
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --test-dir build-sanfuzz -j "$jobs" --output-on-failure --timeout 600 >build-sanfuzz/ctest.log 2>&1; then
  grep -v -E '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' build-sanfuzz/ctest.log
  echo "core tests under the sanitizers failed"
  exit 1
fi
grep -E 'tests passed' build-sanfuzz/ctest.log

echo "== worker-thread tests under TSan"
# Only the test programs that run worker threads are built here, and only their thread
# tests are run.
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRODALINE_CORE_ONLY=ON -DBRODALINE_TSAN=ON -DBRODALINE_BENCH=OFF >/dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target platform_tests views_tests sendora_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build-tsan -j "$jobs" --output-on-failure --timeout 600 -R "$tsan_tests"

echo "== fuzz targets"
FUZZ_BUILD_DIR=build-sanfuzz "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"

echo "== full suite"
"$root/scripts/build.sh" build -DBRODALINE_TESTS=ON  # run.sh may have built this folder without its tests
xvfb-run -a ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600
