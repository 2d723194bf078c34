#!/bin/bash
# Whole process: the spelling check of a 1 MiB Russian text that the
# dictionary knows, by quarnpad's check (bench_spell --check, code page 866)
# and by hunspell -l with the same ru_RU dictionary on the text in UTF-8.
# Prints each time (best of 3) with and without loading the dictionary, and
# words a second of the check alone (goal for quarnpad: at least 200,000).
#   bench/compare_spell.sh [BENCH_SPELL_BINARY]
bin=${1:-build-bench/bench_spell}
[ -x "$bin" ] || { echo "compare_spell: no program at $bin"; exit 1; }
dict=/usr/share/hunspell/ru_RU
[ -e "$dict.dic" ] || { echo "compare_spell: no $dict.dic (apt-get install hunspell-ru)"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qp-spell.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
"$bin" --make-text "$work/text866.txt" || exit 1
iconv -f cp866 -t utf-8 "$work/text866.txt" >"$work/text.txt" || exit 1
: >"$work/empty.txt"
words=$(wc -w <"$work/text.txt")

now() { date +%s.%N; }
# best COMMAND...: the best wall time of three runs.
best() {
  local t0 t1 t b=
  for _ in 1 2 3; do
    t0=$(now)
    "$@" >"$work/out" 2>&1 || { echo "$* failed" >&2; return 1; }
    t1=$(now)
    t=$(echo "$t1 - $t0" | bc -l)
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
  done
  echo "$b"
}
rate() { echo "$words / ($1 - $2)" | bc -l; }

printf '%s words\n%-10s %10s %10s %14s\n' "$words" program "total s" "loading s" "check words/s"
ours=$(best "$bin" --check "$work/text866.txt") || exit 1
ours_load=$(best "$bin" --check "$work/empty.txt") || exit 1
printf '%-10s %10.3f %10.3f %14.0f\n' quarnpad "$ours" "$ours_load" "$(rate "$ours" "$ours_load")"
if command -v hunspell >/dev/null 2>&1; then
  hs() { hunspell -l -i UTF-8 -d "$dict" <"$1"; }
  theirs=$(best hs "$work/text.txt") || exit 1
  unknown=$(hs "$work/text.txt" | wc -l)
  theirs_load=$(best hs "$work/empty.txt") || exit 1
  printf '%-10s %10.3f %10.3f %14.0f  (%s words not found)\n' "hunspell" "$theirs" "$theirs_load" \
    "$(rate "$theirs" "$theirs_load")" "$unknown"
else
  printf '%-10s %10s\n' hunspell "(not installed)"
fi
