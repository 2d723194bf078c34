#!/bin/bash
# Whole process: Replace all of foo by barz (1,000,000 occurrences in a 10 MiB text of
# CR LF lines) and save, by quarnpad's editor (bench_search --replace-all) and, where
# installed, by vim -es (:%s/foo/barz/g, :wq) and sed. Prints each time (best of 3) and
# quarnpad's ratio to vim (goal: at most 0.5).
#   bench/compare_replace.sh [BENCH_SEARCH_BINARY]
bin=${1:-build-bench/bench_search}
[ -x "$bin" ] || { echo "compare_replace: no program at $bin"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qp-replace.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
"$bin" --make-replace-text "$work/original.txt" || exit 1

now() { date +%s.%N; }
# best NAME COMMAND...: the best of three runs on a fresh copy; the command gets the file.
best() {
  local name=$1 t0 t1 t b=
  shift
  for _ in 1 2 3; do
    cp "$work/original.txt" "$work/text.txt"
    t0=$(now)
    "$@" "$work/text.txt" >/dev/null 2>&1 </dev/null || { echo "$name failed" >&2; return 1; }
    t1=$(now)
    t=$(echo "$t1 - $t0" | bc -l)
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
  done
  if ! grep -q barz "$work/text.txt" || grep -q foo "$work/text.txt"; then
    echo "$name did not replace every occurrence" >&2
    return 1
  fi
  echo "$b"
}

printf '%-10s %8s\n' program seconds
ours=$(best quarnpad "$bin" --replace-all) || exit 1
printf '%-10s %8.3f\n' quarnpad "$ours"
if command -v sed >/dev/null 2>&1; then
  t=$(best sed sed -i 's/foo/barz/g') && printf '%-10s %8.3f\n' sed "$t"
fi
if command -v vim >/dev/null 2>&1; then
  vim_t=$(best vim vim -u NONE -i NONE -n -es -c '%s/foo/barz/g' -c 'wq') || exit 1
  printf '%-10s %8.3f\n' vim "$vim_t"
  printf 'quarnpad / vim: %.2f (goal <= 0.5)\n' "$(echo "$ours / $vim_t" | bc -l)"
else
  printf '%-10s %8s\n' vim "(not installed)"
fi
