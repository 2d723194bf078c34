#!/bin/sh
# Runs every benchmark program of the given build folder, then the
# whole-process comparisons with other editors (those not installed are skipped).
dir=${1:-build-bench}
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || exit 1
done
echo "== compare_open.sh"
bench/compare_open.sh "$dir/quarnpad" || exit 1
echo "== compare_replace.sh"
bench/compare_replace.sh "$dir/bench_search" || exit 1
echo "== compare_idle.sh"
bench/compare_idle.sh "$dir/quarnpad" || exit 1
echo "== compare_spell.sh"
bench/compare_spell.sh "$dir/bench_spell" || exit 1
echo "== compare_keys.sh"
bench/compare_keys.sh "$dir/quarnpad" || exit 1
echo "== compare_wrap.sh"
bench/compare_wrap.sh "$dir/quarnpad" || exit 1
echo "== compare_search.sh"
bench/compare_search.sh "$dir/quarnpad" || exit 1
echo "== compare_start.sh"
bench/compare_start.sh "$dir/quarnpad" || exit 1
echo "== compare_detect.sh"
bench/compare_detect.sh "$dir/bench_detect" || exit 1
