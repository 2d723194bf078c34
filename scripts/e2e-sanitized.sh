#!/bin/sh
# Runs the end-to-end tests once more against the sanitizer build in $1. The
# program's sanitizer reports go to files (its screen is the test's), and
# any report fails the run.
dir=${1:?usage: e2e-sanitized.sh BUILD_DIR}
cd "$(dirname "$0")/.." || exit 1
reports="$PWD/$dir/e2e-sanitizer"
rm -rf "$reports" && mkdir -p "$reports" || exit 1
export ASAN_OPTIONS="log_path=$reports/asan"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1"
tests/e2e/run.sh "$dir/quarnpad" || exit 1
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/*
  echo "e2e: the sanitizers reported (files in $reports)" >&2
  exit 1
fi
