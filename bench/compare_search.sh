#!/bin/bash
# Whole process in tmux (80 x 25): a search for a word on the last line of texts of
# 1, 10 and 100 MiB, in quarnpad (F7) and in the peers installed (jed, ne). Timed from
# the search's first key (each answer sent as soon as its prompt shows) until the line
# found is on the screen; the median of 3 each, editors in turns.
# Goal: quarnpad at most 1.0 x the faster of jed and ne at every size.
#   bench/compare_search.sh [QUARNPAD_BINARY] [FILE]
# FILE is the 100 MiB text bench_files writes (made when missing); the smaller ones are
# its first lines.
bin=${1:-build-bench/quarnpad}
big=${2:-${TMPDIR:-/tmp}/quarnpad_bench_100mib.txt}
rounds=${ROUNDS:-3}
. "$(dirname "$0")/tmux_bench.sh"
bench_start compare_search
bench_text
# The word is eight capitals, the text lower case: no earlier hit for anyone.
for mib in 1 10 100; do
  head -c $((mib << 20)) "$big" | head -n -1 >"$work/$mib.txt"
  printf 'ZQXJWVKQ FOUND-IT-HERE\r\n' >>"$work/$mib.txt"
done

# Polled without a pause: the time to the hit is what is measured.
wait_text() {
  local i
  for ((i = 0; i < 20000; i++)); do
    t capture-pane -p -t run 2>/dev/null | grep -qF -- "$1" && return 0
  done
  return 1
}

# search READY FILE STEPS -- COMMAND...: a step "?TEXT" waits for TEXT, "=TEXT" types
# it, any other is a key. Prints milliseconds.
search() {
  local ready=$1 file=$2 t0 t1 s
  shift 2
  local steps=()
  while [ "$1" != -- ]; do steps+=("$1"); shift; done
  shift
  t new-session -d -s run -x 80 -y 25 \
    "cd '$work' && exec env TERM=xterm-256color QUARNPAD_HOME='$work/home' $* '$file'"
  wait_text "$ready" || { echo "never ready"; t kill-session -t run; return 1; }
  sleep 0.3
  t0=$(now)
  for s in "${steps[@]}"; do
    case $s in
      \?*) wait_text "${s#?}" || { echo "no ${s#?}"; t kill-session -t run; return 1; } ;;
      =*) t send-keys -t run -l "${s#=}" ;;
      *) t send-keys -t run "$s" ;;
    esac
  done
  wait_text "FOUND-IT-HERE" || { echo "not found"; t kill-session -t run; return 1; }
  t1=$(now)
  t kill-session -t run
  echo $(((t1 - t0) / 1000000))
}

editors=(quarnpad jed ne)
declare -A ms
for mib in 1 10 100; do
  f=$work/$mib.txt
  for ((r = 0; r < rounds; r++)); do
    for e in "${editors[@]}"; do
      case $e in
        quarnpad) out=$(search "FIRST LINE" "$f" F7 "?Text to find" =ZQXJWVKQ Enter -- "$bin") ;;
        jed) command -v jed >/dev/null || continue
          out=$(search "FIRST LINE" "$f" Escape x "?M-x" =search_forward Enter "?Search" =ZQXJWVKQ Enter -- jed) ;;
        ne) command -v ne >/dev/null || continue
          out=$(search "FIRST LINE" "$f" C-f "?Find" =ZQXJWVKQ Enter -- ne) ;;
      esac || { echo "$e, $mib MiB: $out"; continue; }
      ms[$e.$mib]+="$out "
    done
  done
done

printf '%-10s %8s %8s %8s   (ms)\n' editor 1MiB 10MiB 100MiB
for e in "${editors[@]}"; do
  printf '%-10s' "$e"
  for mib in 1 10 100; do
    if [ -n "${ms[$e.$mib]}" ]; then printf ' %8s' "$(printf '%s\n' ${ms[$e.$mib]} | median)"
    else printf ' %8s' '-'; fi
  done
  echo
done
for mib in 1 10 100; do
  ours=$(printf '%s\n' ${ms[quarnpad.$mib]} | median)
  best=
  for e in jed ne; do
    [ -n "${ms[$e.$mib]}" ] || continue
    m=$(printf '%s\n' ${ms[$e.$mib]} | median)
    if [ -z "$best" ] || [ "$m" -lt "$best" ]; then best=$m; fi
  done
  if [ -n "$best" ] && [ -n "$ours" ] && [ "$best" -gt 0 ]; then
    printf 'quarnpad / fastest of jed and ne, %s MiB: %.2f (goal <= 1.0)\n' "$mib" \
      "$(echo "$ours / $best" | bc -l)"
  fi
done
exit 0
