#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds (default 20):
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Seeds come from fuzz/seeds/NAME/ when present; the working corpus is build-fuzz/corpus/NAME.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}; shift || true
"$root/scripts/build.sh" build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRODALINE_CORE_ONLY=ON -DBRODALINE_FUZZ=ON -DBRODALINE_TESTS=OFF -DBRODALINE_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*.cpp; do [ -e "$f" ] && targets+=("$(basename "${f%.cpp}")"); done
fi
for name in "${targets[@]}"; do
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$root/fuzz/seeds/$name" ] && seeds=("$root/fuzz/seeds/$name")
  echo "fuzz_$name: ${seconds}s"
  "$root/build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=10 \
    -print_final_stats=0 "$corpus" "${seeds[@]}" >"$root/build-fuzz/fuzz_$name.log" 2>&1 || {
      tail -40 "$root/build-fuzz/fuzz_$name.log"; echo "fuzz_$name failed"; exit 1; }
done
