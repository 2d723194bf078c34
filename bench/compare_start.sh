#!/bin/bash
# Whole process in tmux (80 x 25): from starting the editor until its first screen shows
# whole (its last row), on an empty file and on one small text file for quarnpad and the
# peers installed (nano, ne), and on 1000 small files for quarnpad and vim; the median of
# 5 starts each, taken in turns. Goals: quarnpad no slower than the faster of nano and ne
# on either single file, and than vim on the 1000 files.
#   bench/compare_start.sh [QUARNPAD_BINARY] [ROUNDS]
bin=${1:-build-bench/quarnpad}
rounds=${2:-5}
. "$(dirname "$0")/tmux_bench.sh"
bench_start compare_start
: >"$work/empty.txt"
for i in $(seq 1 60); do echo "line $i of a small text file"; done >"$work/small.txt"
mkdir "$work/many"
for i in $(seq -w 1 1000); do echo "file $i" >"$work/many/f$i.txt"; done
# start NAME DIR TEXT COMMAND...: 1/100 ms until TEXT is on the screen.
start() {
  local name=$1 dir=$2 text=$3 t0 t1 i
  shift 3
  t0=$(now)
  tmux -L "$socket" new-session -d -s "$name" -x 80 -y 25 \
    "cd '$dir' && exec env TERM=xterm-256color QUARNPAD_HOME='$work/home' $*"
  for ((i = 0; i < 4000; i++)); do
    tmux -L "$socket" capture-pane -p -t "$name" 2>/dev/null | grep -qF -- "$text" && break
  done
  t1=$(now)
  tmux -L "$socket" kill-session -t "$name" 2>/dev/null
  echo $(((t1 - t0) / 10000))
}
have() { command -v "$1" >/dev/null 2>&1; }

declare -A times
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# A first start, not counted, makes the settings directory, as any start after a
# person's first finds it.
start quarnpad "$work" "F9 Menu" "$bin" empty.txt >/dev/null
for ((r = 0; r < rounds; r++)); do
  times[quarnpad]+="$(start quarnpad "$work" "F9 Menu" "$bin" empty.txt) "
  have nano && times[nano]+="$(start nano "$work" "^X Exit" nano empty.txt) "
  have ne && times[ne]+="$(start ne "$work" "@A- empty.txt" ne empty.txt) "
  times[quarnpad1]+="$(start quarnpad "$work" "F9 Menu" "$bin" small.txt) "
  have nano && times[nano1]+="$(start nano "$work" "^X Exit" nano small.txt) "
  have ne && times[ne1]+="$(start ne "$work" "@A- small.txt" ne small.txt) "
  times[quarnpad1000]+="$(start quarnpad "$work/many" "F9 Menu" "$bin" 'f*.txt') "
  have vim && times[vim1000]+="$(start vim "$work/many" '"f0001.txt"' vim -u NONE -i NONE 'f*.txt') "
done

ms() { echo "$(printf '%s\n' ${times[$1]} | median) / 100" | bc -l; }
echo "load average: $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
printf '%-24s %10s\n' editor ms
for e in quarnpad nano ne quarnpad1 nano1 ne1 quarnpad1000 vim1000; do
  label=$e
  case $e in
    quarnpad | nano | ne) label="$e, empty file" ;;
    *1) label="${e%1}, small file" ;;
    quarnpad1000) label="quarnpad, 1000 files" ;;
    vim1000) label="vim, 1000 files" ;;
  esac
  if [ -z "${times[$e]}" ]; then printf '%-24s %10s\n' "$label" "(not installed)"; continue; fi
  printf '%-24s %10.2f\n' "$label" "$(ms "$e")"
done
# ratio SUFFIX: quarnpad against the faster of nano and ne on one file.
ratio() {
  local best= e t
  for e in nano ne; do
    [ -n "${times[$e$1]}" ] || continue
    t=$(ms "$e$1")
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  [ -n "$best" ] && echo "$(ms "quarnpad$1") / $best" | bc -l
}
r=$(ratio "")
[ -n "$r" ] && printf 'quarnpad / fastest of nano and ne, empty file: %.2f (goal <= 1.0)\n' "$r"
r=$(ratio 1)
[ -n "$r" ] && printf 'quarnpad / fastest of nano and ne, small file: %.2f (goal <= 1.0)\n' "$r"
if [ -n "${times[vim1000]}" ]; then
  printf 'quarnpad / vim, 1000 files: %.2f (goal <= 1.0)\n' \
    "$(echo "$(ms quarnpad1000) / $(ms vim1000)" | bc -l)"
fi
exit 0
