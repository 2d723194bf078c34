#!/bin/sh
# Runs every test program of build folder $1 whole, in one process, in a
# shuffled order: once with a fixed seed and once with a random one, so that
# a test that leans on state left by another fails here (ctest runs each
# test in a process of its own and would never see it). The seed of a
# failing run is printed; rerun with the same --gtest_random_seed.
dir=${1:?usage: shuffle-tests.sh BUILD_DIR}
cd "$(dirname "$0")/.." || exit 1
export QUARNPAD_SOURCE_DIR="$PWD"
random=$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')
random=$((random % 99999 + 1))
echo "shuffle: seeds 1 and $random"
failed=0
[ -f "$dir/test-programs.txt" ] || { echo "shuffle: no $dir/test-programs.txt" >&2; exit 1; }
for prog in $(cat "$dir/test-programs.txt"); do
  for seed in 1 $random; do
    log="$dir/shuffle-$(basename "$prog")-$seed.log"
    if "$prog" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
      rm -f "$log"
    else
      grep -E '^\[  FAILED  \]|ERROR: (Address|Leak)Sanitizer|runtime error' "$log" | sort -u
      echo "shuffle: $prog failed with --gtest_random_seed=$seed (log: $log)" >&2
      failed=1
    fi
  done
done
exit $failed
