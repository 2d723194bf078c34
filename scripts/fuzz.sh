#!/bin/sh
# Builds the libFuzzer targets with clang and runs each: "smoke" for a short,
# fixed number of runs (part of make test), "long" for a minute each. Seeds in
# fuzz/seeds/<target>/ are read besides the target's growing corpus.
set -e
mode=${1:-smoke}
out=${QUARNPAD_FUZZ_DIR:-build-fuzz}  # another build directory, if given
ls fuzz/*.cpp >/dev/null 2>&1 || exit 0
CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNPAD_FUZZ=ON \
  -DQUARNPAD_TESTS=OFF -DQUARNPAD_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$out" -j "$(nproc)" --target fuzz_all
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  corpus=$out/corpus-$name
  log=$out/$name.log
  artifacts=$out/artifacts-$name/
  mkdir -p "$corpus" "$artifacts"
  seeds=
  [ -d "fuzz/seeds/$name" ] && seeds="fuzz/seeds/$name"
  if [ "$mode" = smoke ]; then
    set -- -runs=20000 -seed=1 -max_len=4096
  else
    set -- -max_total_time=60 -max_len=65536
  fi
  # The log is kept whole: a crash must fail the run, not vanish in a pipe.
  # Crash inputs land under the build folder, not in the working directory.
  if ! $out/"$name" -artifact_prefix="$artifacts" "$@" "$corpus" $seeds >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (log: $log)" >&2
    exit 1
  fi
  tail -n 1 "$log"
done
