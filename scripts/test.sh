#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the whole suite with the GUI tests under Xvfb and, alongside
# it, the worker-thread tests under ThreadSanitizer and each fuzz target for a short while
# (FUZZ_SECONDS, default 20 on 8 processors and less on fewer). The suite's summary comes last.
# Each stage's start is stamped with the time.
# The sanitizer tests and the fuzz targets share one clang build (build-sanfuzz), so the core
# is compiled twice in all, not three times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh"
jobs=$(nproc)
# A stage's heading with the time of day and the seconds since the start.
stage() { echo "== $1 ($(date +%T), ${SECONDS}s)"; }
# The tests that run worker threads (CThreadCtrl, the thumbnail worker, the transfer worker
# against a machine unplugged mid-transfer, and the shape dialogs' preview worker).
tsan_tests='^(ThreadCtrl|ThumbnailChain|PaintWorkers|EmbViewPainter|FileManagerThreads|ShapePreviewThreads)\.'

stage "core tests under ASan and UBSan"
"$root/scripts/build.sh" build-sanfuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRODALINE_CORE_ONLY=ON -DBRODALINE_SANITIZE=ON -DBRODALINE_FUZZ=ON -DBRODALINE_BENCH=OFF
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --test-dir build-sanfuzz -j "$jobs" --output-on-failure --timeout 600 >build-sanfuzz/ctest.log 2>&1; then
  grep -v -E '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' build-sanfuzz/ctest.log
  echo "core tests under the sanitizers failed"
  exit 1
fi
grep -E 'tests passed' build-sanfuzz/ctest.log

# The thread and fuzz stages need only the clang builds: they run while the GUI tests, which
# mostly wait on windows, hold the X server (their output follows the suite's, before its summary).
thread_and_fuzz_stages() {
  stage "worker-thread tests under TSan"
  # Only the thread tests' sources and the libraries they need are built here: thread_tests, and
  # sendora_thread_tests, the File Manager's tests, whose transfers run on the worker thread.
  cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBRODALINE_CORE_ONLY=ON -DBRODALINE_TSAN=ON -DBRODALINE_BENCH=OFF >/dev/null
  cmake --build "$root/build-tsan" -j "$jobs" --target thread_tests sendora_thread_tests
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --test-dir build-tsan -j "$jobs" --output-on-failure --timeout 600 -R "$tsan_tests"

  stage "fuzz targets"
  # 20 seconds a target on 8 processors; on fewer, as many at once as there are processors for
  # 2.5 seconds a processor each (at least 5), so the stage takes about as long on any machine.
  fuzz_seconds=$(( jobs >= 8 ? 20 : (jobs * 5 / 2 > 5 ? jobs * 5 / 2 : 5) ))
  FUZZ_BUILD_DIR=build-sanfuzz "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-$fuzz_seconds}"
}

stage "full build"
"$root/scripts/build.sh" build -DBRODALINE_TESTS=ON  # run.sh may have built this folder without its tests
mkdir -p build-tsan
thread_and_fuzz_stages >build-tsan/alongside.log 2>&1 &
alongside=$!

stage "full suite, with the thread and fuzz stages alongside"
suite=0
# The suite's X server is its own (scripts/xserver.sh: it never resets, and its number is one no
# other X server on the machine holds, whichever file system that server lives in).
"$root/scripts/xserver.sh" ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 2>&1 | tee build/ctest.log || suite=$?
stages=0
wait "$alongside" || stages=$?
cat build-tsan/alongside.log
[ "$stages" -eq 0 ] || echo "the thread or fuzz stage failed"
stage "done"
# The suite's summary once more, after the stages that ran alongside it.
sed -n '/tests passed, /,$p' build/ctest.log
exit $(( suite != 0 || stages != 0 ))
