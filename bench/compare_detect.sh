#!/bin/bash
# The share of the corpus's texts (tests/data/russian.txt: sentences, single words, lines
# in capitals, box tables; each in UTF-8, CP866, KOI8-R, Windows-1251 and ISO-8859-5)
# whose code page is found right: by quarnpad's detector, by `enca -L ru` and by
# `uchardet`, for those that are installed. Per kind of text and in all.
#   bench/compare_detect.sh [BENCH_DETECT_BINARY]
bin=${1:-build-bench/bench_detect}
[ -x "$bin" ] || { echo "compare_detect: no program at $bin"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qp-detect.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
"$bin" --write-corpus "$work" || exit 1

# The code page a detector names, in the corpus's file suffixes; "other" for the rest.
normal() {
  case "$(printf '%s' "$1" | tr 'A-Z' 'a-z')" in
    utf-8 | utf8 | ascii | us-ascii) echo utf-8 ;;
    cp866 | ibm866 | 866) echo cp866 ;;
    koi8-r | koi8r | koi8-u) echo koi8-r ;;
    windows-1251 | cp1251 | 1251) echo windows-1251 ;;
    iso-8859-5 | iso8859-5 | iso88595) echo iso-8859-5 ;;
    *) echo other ;;
  esac
}

# ANSWERS lines "FILE<TAB>NAME" on stdin; prints the share right per kind and in all.
score() { # detector-name
  local name=$1 file answer right=0 all=0 kind
  declare -A kindRight kindAll
  while IFS=$'\t' read -r file answer; do
    kind=${file##*/}
    kind=${kind#*-}
    kind=${kind%%.*}
    all=$((all + 1))
    kindAll[$kind]=$((${kindAll[$kind]:-0} + 1))
    if [ "$(normal "$answer")" = "${file##*.}" ]; then
      right=$((right + 1))
      kindRight[$kind]=$((${kindRight[$kind]:-0} + 1))
    fi
  done
  printf '%-12s %3d of %3d right (%3d%%):' "$name" "$right" "$all" $((100 * right / all))
  for kind in sentence word capitals table; do
    printf '  %s %d/%d' "$kind" "${kindRight[$kind]:-0}" "${kindAll[$kind]:-0}"
  done
  printf '\n'
}

files=("$work"/*)
"$bin" --classify "${files[@]}" | score quarnpad
if command -v enca >/dev/null 2>&1; then
  for f in "${files[@]}"; do
    printf '%s\t%s\n' "$f" "$(enca -L ru -i "$f" 2>/dev/null | head -1)"
  done | score "enca -L ru"
else
  echo "enca: not installed; skipped"
fi
if command -v uchardet >/dev/null 2>&1; then
  for f in "${files[@]}"; do printf '%s\t%s\n' "$f" "$(uchardet "$f" 2>/dev/null)"; done |
    score uchardet
else
  echo "uchardet: not installed; skipped"
fi
