#!/bin/bash
# Whole process in tmux (80 x 25): from starting the editor on an empty file
# until its first screen shows whole (its last row), for quarnpad and the peers that are installed
# (nano, ne); the median of 5 starts each, taken in turns. Goal: quarnpad
# within 1.1 x nano.
#   bench/compare_start.sh [QUARNPAD_BINARY] [ROUNDS]
bin=${1:-build-bench/quarnpad}
rounds=${2:-5}
command -v tmux >/dev/null 2>&1 || { echo "compare_start: tmux is not installed; skipped"; exit 0; }
[ -x "$bin" ] || { echo "compare_start: no program at $bin"; exit 1; }
bin=$(realpath "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/qp-start.XXXXXX") || exit 1
socket="qp-start-$$"
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
printf 'set -g status off\nset -s escape-time 0\n' >"$work/tmux.conf"
: >"$work/empty.txt"
# One server for all runs, so that its start is not counted.
tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s idle -x 80 -y 25 "sleep 3600"

now() { date +%s%N; }
# start NAME TEXT COMMAND...: milliseconds until TEXT is on the screen.
start() {
  local name=$1 text=$2 t0 t1 i
  shift 2
  t0=$(now)
  tmux -L "$socket" new-session -d -s "$name" -x 80 -y 25 \
    "cd '$work' && exec env TERM=xterm-256color QUARNPAD_HOME='$work' $*"
  for ((i = 0; i < 4000; i++)); do
    tmux -L "$socket" capture-pane -p -t "$name" 2>/dev/null | grep -qF -- "$text" && break
  done
  t1=$(now)
  tmux -L "$socket" kill-session -t "$name" 2>/dev/null
  echo $(((t1 - t0) / 10000))  # in 1/100 ms
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

peers=()
for peer in nano ne; do command -v "$peer" >/dev/null 2>&1 && peers+=("$peer"); done
declare -A times
for ((r = 0; r < rounds; r++)); do
  times[quarnpad]+="$(start quarnpad "F9 Menu" "$bin" empty.txt) "
  for peer in "${peers[@]}"; do
    case $peer in
      nano) times[nano]+="$(start nano "^X Exit" nano empty.txt) " ;;
      ne) times[ne]+="$(start ne "@A- empty.txt" ne empty.txt) " ;;
    esac
  done
done

printf '%-10s %10s\n' editor ms
ours=$(printf '%s\n' ${times[quarnpad]} | median)
printf '%-10s %10.2f\n' quarnpad "$(echo "$ours / 100" | bc -l)"
for peer in nano ne; do
  if [ -z "${times[$peer]}" ]; then printf '%-10s %10s\n' "$peer" "(not installed)"; continue; fi
  t=$(printf '%s\n' ${times[$peer]} | median)
  printf '%-10s %10.2f\n' "$peer" "$(echo "$t / 100" | bc -l)"
  [ "$peer" = nano ] && printf 'quarnpad / nano: %.2f (goal <= 1.1)\n' "$(echo "$ours / $t" | bc -l)"
done
