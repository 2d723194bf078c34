#!/bin/sh
# Runs every benchmark program of the given build folder.
dir=${1:-build-bench}
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || exit 1
done
