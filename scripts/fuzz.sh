#!/bin/sh
# Builds the libFuzzer targets with clang and runs each: "smoke" for a short,
# fixed number of runs (part of make test), "long" for a minute each.
set -e
mode=${1:-smoke}
ls fuzz/*.cpp >/dev/null 2>&1 || exit 0
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNPAD_FUZZ=ON \
  -DQUARNPAD_TESTS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build build-fuzz -j "$(nproc)"
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  corpus=build-fuzz/corpus-$name
  mkdir -p "$corpus"
  if [ "$mode" = smoke ]; then
    build-fuzz/$name -runs=20000 -seed=1 -max_len=4096 "$corpus" 2>&1 | tail -1
  else
    build-fuzz/$name -max_total_time=60 -max_len=65536 "$corpus" 2>&1 | tail -1
  fi
done
