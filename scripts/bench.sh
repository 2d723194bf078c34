#!/bin/sh
# Runs every benchmark program of the given build folder, then the
# whole-process comparisons with other editors (those not installed are skipped).
dir=${1:-build-bench}
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || exit 1
done
for s in bench/compare_*.sh; do
  [ -x "$s" ] || continue
  echo "== $(basename "$s")"
  "$s" "$dir/quarnpad" || exit 1
done
