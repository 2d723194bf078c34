#!/bin/sh
# Runs every benchmark program of the given build folder, then the
# whole-process comparisons with other editors (those not installed are skipped).
dir=${1:-build-bench}
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || exit 1
done
# Each comparison with the program of the build it measures.
for pair in open:quarnpad replace:bench_search idle:quarnpad spell:bench_spell keys:quarnpad \
  wrap:quarnpad search:quarnpad start:quarnpad detect:bench_detect; do
  echo "== compare_${pair%%:*}.sh"
  "bench/compare_${pair%%:*}.sh" "$dir/${pair#*:}" || exit 1
done
