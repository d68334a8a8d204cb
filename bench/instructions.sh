#!/usr/bin/env bash
# Counts the instructions of one pass of each benchmark's work under callgrind, for before and
# after comparisons on a machine whose clock times are noisy:
#   bench/instructions.sh BUILD_DIR [FILTER]
# Each benchmark runs for one iteration; only the calls named beside it are counted (the set-up
# around them is not). Prints one line a benchmark: its name and the instructions counted.
set -euo pipefail
set -f  # the function patterns are not file names
bin=${1:?usage: instructions.sh BUILD_DIR [FILTER]}/bin/brodaline_bench
filter=${2:-.}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# benchmark name (a regular expression anchored at both ends) and the functions counted
rows=(
  'BM_RenderDesignIntoRaster|CDrawCtrl::DrawData*'
  'BM_RenderDesignAtZoom1|CDrawCtrl::DrawData*'
  'BM_EditViewRepaintAll/100|*MeasuredPaint*'
  'BM_EditViewRepaintAll/200|*MeasuredPaint*'
  'BM_EditViewRepaintUnchanged/100|*MeasuredPaint*'
  'BM_EditViewDragFrame/0|*MeasuredDragStep*'
  'BM_EditViewDragFrame/40|*MeasuredDragStep*'
  'BM_ReadDst200k|CEmbFile::ReadMemory*'
  'BM_ReadDst200kRealistic|CEmbFile::ReadMemory*'
  'BM_ReadOvz200k|CEmbFile::ReadMemory*'
  'BM_WriteAndReadOvmPlusLayout50|CEmbFile::WriteMemory* CEmbFile::ReadMemory* CEmbFile::CreateItemData*'
  'BM_FlattenLayout50x4000|CEmbConvert::Convert*'
  'BM_LayoutUndoRedo|CRecordList::Undo* CRecordList::Redo*'
  'BM_RegenerateArc80|CEmbCompData::Regenerate*'
  'BM_RegenerateTwoRows80|CEmbCompData::Regenerate*'
  'BM_Line300mmZigzag|COrdPatternLayout::LayoutLine* *WrapImage*'
  'BM_Template40SegmentsZigzag|COrdPatternLayout::LayoutTemplate* *WrapImage*'
)
for type in $(seq 0 19); do
  rows+=("BM_ConvertShape/${type}_.*|COrdShapeModel::ConvertPattern*")
done
# A keystroke in a shape dialog at its largest valid size: the preview and its drawing.
for type in $(seq 0 19) 99; do
  rows+=("BM_DialogKeystroke/largest/${type}_.*|COrdDialogController::OnPreview* COrdDialogController::PaintPreview*")
done

for row in "${rows[@]}"; do
  name=${row%%|*}
  [[ $name =~ $filter ]] || continue
  toggles=()
  for f in ${row#*|}; do
    toggles+=("--toggle-collect=$f")
  done
  file="$out/cg.out"
  rm -f "$file"
  if ! valgrind --tool=callgrind --callgrind-out-file="$file" "${toggles[@]}" "$bin" \
      --benchmark_filter="^${name}\$" --benchmark_min_time=0.000001 >"$out/log" 2>&1; then
    echo "$name: failed" >&2
    continue
  fi
  listed=$(awk '/^BM_/ {print $1; exit}' "$out/log")
  [[ -n $listed ]] || continue
  total=$(callgrind_annotate "$file" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done {gsub(",", "", $1); print $1; done = 1}')
  printf '%-45s %15s\n' "$listed" "$total"
done
