#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds (default 20), as many at
# once as there are processors:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Seeds come from fuzz/seeds/NAME/ when present; the working corpus is DIR/corpus/NAME.
# In runs of five minutes or more (the scheduled run is 600), the targets whose coverage still
# grows after minutes (the layout picture file and the two re-edit roads) run three times as
# long; the test command's short runs keep one time for all.
# FUZZ_BUILD_DIR names a build folder already configured and built with BRODALINE_FUZZ
# (the test command's sanitizer build); without it the targets are built in build-fuzz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}; shift || true
if [ -n "${FUZZ_BUILD_DIR:-}" ]; then
  dir="$root/$FUZZ_BUILD_DIR"
else
  dir="$root/build-fuzz"
  "$root/scripts/build.sh" build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBRODALINE_CORE_ONLY=ON -DBRODALINE_FUZZ=ON -DBRODALINE_TESTS=OFF -DBRODALINE_BENCH=OFF >/dev/null
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*.cpp; do [ -e "$f" ] && targets+=("$(basename "${f%.cpp}")"); done
fi

long_targets=" EldFile ShapeDialogReedit ShapeReedit "
[ "$seconds" -ge 300 ] || long_targets=""

run_one() {
  local name=$1 corpus="$dir/corpus/$1" seeds=() time=$seconds
  [[ "$long_targets" == *" $name "* ]] && time=$((seconds * 3))
  mkdir -p "$corpus"
  [ -d "$root/fuzz/seeds/$name" ] && seeds=("$root/fuzz/seeds/$name")
  if "$dir/bin/fuzz_$name" -max_total_time="$time" -rss_limit_mb=4096 -timeout=10 \
       -print_final_stats=0 "$corpus" "${seeds[@]}" >"$dir/fuzz_$name.log" 2>&1; then
    echo ok >"$dir/fuzz_$name.status"
  else
    echo failed >"$dir/fuzz_$name.status"
  fi
}

jobs=$(nproc)
for name in "${targets[@]}"; do
  rm -f "$dir/fuzz_$name.status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  [[ "$long_targets" == *" $name "* ]] && echo "fuzz_$name: $((seconds * 3))s" || echo "fuzz_$name: ${seconds}s"
  run_one "$name" &
done
wait

failed=0
for name in "${targets[@]}"; do
  if [ "$(cat "$dir/fuzz_$name.status" 2>/dev/null)" != ok ]; then
    tail -40 "$dir/fuzz_$name.log" 2>/dev/null || true
    echo "fuzz_$name failed (log: $dir/fuzz_$name.log)"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "${#targets[@]} fuzz targets ran ${seconds}s each without a finding"
exit "$failed"
