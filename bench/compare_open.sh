#!/bin/bash
# Whole process in tmux, for quarnpad and the peers that are installed (jed, ne, vim):
# start on the 100 MiB text, wait until its first line is on the screen, go to the end
# of the text, wait until its last line is on the screen, leave, wait for the process to
# end. Prints each time, its ratio to the floor (reading the file and counting its lines
# with wc -l) and quarnpad's ratio to the fastest peer (goal: at most 0.5).
#   bench/compare_open.sh [QUARNPAD_BINARY] [FILE]
# The file is the one bench_files writes (it is made when missing).
bin=${1:-build-bench/quarnpad}
file=${2:-${TMPDIR:-/tmp}/quarnpad_bench_100mib.txt}
first="FIRST LINE OF THE BENCHMARK"
last="LAST LINE OF THE BENCHMARK"
command -v tmux >/dev/null 2>&1 || { echo "compare_open: tmux is not installed; skipped"; exit 0; }
[ -x "$bin" ] || { echo "compare_open: no program at $bin"; exit 1; }
if [ ! -f "$file" ]; then
  "$(dirname "$bin")/bench_files" --benchmark_filter='^$' >/dev/null 2>&1
  [ -f "$file" ] || { echo "compare_open: no benchmark text at $file"; exit 1; }
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qp-compare.XXXXXX") || exit 1
socket="qp-compare-$$"
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
printf 'set -g status off\nset -s escape-time 0\n' >"$work/tmux.conf"

now() { date +%s.%N; }
shown() { tmux -L "$socket" capture-pane -p -t run 2>/dev/null | grep -qF -- "$1"; }
wait_shown() {
  local i
  for ((i = 0; i < 6000; i++)); do shown "$1" && return 0; sleep 0.005; done
  return 1
}
wait_done() {
  local i
  for ((i = 0; i < 6000; i++)); do [ -e "$work/done" ] && return 0; sleep 0.005; done
  return 1
}
keys() { tmux -L "$socket" send-keys -t run "$@"; }

# run NAME END-KEYS... -- QUIT-STEPS... -- COMMAND...; a quit step "?TEXT" waits for TEXT.
run() {
  local name=$1 t0 t1 k
  shift
  local end=() quit=()
  while [ "$1" != -- ]; do end+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do quit+=("$1"); shift; done
  shift
  rm -f "$work/done"
  t0=$(now)
  tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s run -x 80 -y 25 \
    "env TERM=xterm-256color QUARNPAD_HOME=$work $* '$file'; touch '$work/done'; sleep 60"
  wait_shown "$first" || { echo "$name: the first line never showed"; return 1; }
  for k in "${end[@]}"; do keys "$k"; done
  wait_shown "$last" || { echo "$name: the last line never showed"; return 1; }
  for k in "${quit[@]}"; do
    case $k in \?*) wait_shown "${k#?}" ;; *) keys "$k" ;; esac
  done
  wait_done || { echo "$name: did not end"; return 1; }
  t1=$(now)
  tmux -L "$socket" kill-server >/dev/null 2>&1
  echo "$t1 - $t0" | bc -l
}

t0=$(now); wc -l <"$file" >/dev/null; t1=$(now)
floor=$(echo "$t1 - $t0" | bc -l)
printf '%-10s %8s %8s\n' editor seconds floor
printf '%-10s %8.3f %8.2f\n' floor "$floor" 1

ours=$(run quarnpad C-NPage -- F10 "?Do you wish" y -- "$bin") || { echo "$ours"; exit 1; }
printf '%-10s %8.3f %8.2f\n' quarnpad "$ours" "$(echo "$ours / $floor" | bc -l)"
best=
for peer in jed ne vim; do
  command -v "$peer" >/dev/null 2>&1 || { printf '%-10s %8s\n' "$peer" "(not installed)"; continue; }
  case $peer in
    jed) t=$(run jed 'M->' -- C-x C-c -- jed) ;;
    ne) t=$(run ne M-e -- C-q -- ne) ;;
    vim) t=$(run vim G -- : q ! Enter -- vim -u NONE -i NONE -n --cmd \'set shortmess+=F\') ;;
  esac || { echo "$t"; continue; }
  printf '%-10s %8.3f %8.2f\n' "$peer" "$t" "$(echo "$t / $floor" | bc -l)"
  if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
done
if [ -n "$best" ]; then
  printf 'quarnpad / fastest peer: %.2f (goal <= 0.5)\n' "$(echo "$ours / $best" | bc -l)"
fi
