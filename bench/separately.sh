#!/usr/bin/env bash
# Runs each benchmark of build/bin/brodaline_bench whose name matches FILTER in a process of its
# own, so that none meets the heap (freed memory, page faults) another left behind:
#   bench/separately.sh BUILD_DIR [FILTER] [BENCHMARK OPTIONS...]
set -euo pipefail
bin=${1:?usage: separately.sh BUILD_DIR [FILTER] [OPTIONS...]}/bin/brodaline_bench
filter=${2:-.}
shift $(( $# >= 2 ? 2 : 1 ))
first=1
while IFS= read -r name; do
  [[ -n $name ]] || continue
  # Anchored, with the regular expression's own characters in the name escaped.
  pattern="^$(printf '%s' "$name" | sed 's/[][\.^$*+?(){}|]/\\&/g')\$"
  if (( first )); then
    "$bin" --benchmark_filter="$pattern" "$@"
    first=0
  else
    "$bin" --benchmark_filter="$pattern" "$@" 2>/dev/null | awk '/^BM_/'
  fi
done < <("$bin" --benchmark_filter="$filter" --benchmark_list_tests=true)
