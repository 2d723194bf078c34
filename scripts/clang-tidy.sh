#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/, in
# parallel, against the compile commands of a configured build; any finding fails.
# Every layer is checked each time: a change to a header of one layer can break the
# files of every layer above it, and a fresh clone has no earlier run to compare with.
# Usage: clang-tidy.sh [BUILD_DIR] (default build); JOBS sets the parallel runs.
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "clang-tidy.sh: no $build/compile_commands.json; configure the build first" >&2
  exit 1
fi
# g++'s own warning options (-Wno-restrict) are unknown to clang.
git ls-files -z 'src/*.cpp' |
  xargs -0 -r -n 8 -P "$jobs" clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option 2>/dev/null ||
  { echo "clang-tidy.sh: clang-tidy found the problems above" >&2; exit 1; }
