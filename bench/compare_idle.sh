#!/bin/bash
# Whole process in tmux: each editor opens one small file and then gets no input
# for a while. Prints how often it woke up (voluntary context switches) and how
# much CPU it used in that time, for quarnpad and the peers that are installed.
# Goal for quarnpad over 15 s: at most 40 wake-ups and 20 ms of CPU.
#   bench/compare_idle.sh [QUARNPAD_BINARY] [SECONDS]
bin=${1:-build-bench/quarnpad}
seconds=${2:-15}
command -v tmux >/dev/null 2>&1 || { echo "compare_idle: tmux is not installed; skipped"; exit 0; }
[ -x "$bin" ] || { echo "compare_idle: no program at $bin"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/qp-idle.XXXXXX") || exit 1
socket="qp-idle-$$"
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
printf 'set -g status off\nset -s escape-time 0\n' >"$work/tmux.conf"
printf 'IDLE BENCHMARK TEXT\n' >"$work/idle.txt"
ticks=$(getconf CLK_TCK)

shown() { tmux -L "$socket" capture-pane -p -t run 2>/dev/null | grep -qF -- "$1"; }
# Wake-ups and CPU ticks of a process: voluntary switches, utime + stime.
sample() {
  local pid=$1
  local switches cpu
  switches=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")
  cpu=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  echo "$switches $cpu"
}

# run NAME COMMAND...
run() {
  local name=$1 pid i before after
  shift
  socket="qp-idle-$$-$name"  # a server of its own: the last one may still be going
  tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s run -x 80 -y 25 \
    "cd '$work' && exec env TERM=xterm-256color QUARNPAD_HOME='$work' $* idle.txt"
  for ((i = 0; i < 2000; i++)); do shown "IDLE BENCHMARK TEXT" && break; sleep 0.005; done
  pid=$(tmux -L "$socket" list-panes -t run -F '#{pane_pid}' 2>/dev/null)
  [ -n "$pid" ] && [ -e "/proc/$pid/stat" ] || { printf '%-10s %8s\n' "$name" "(did not start)"; return; }
  sleep 1
  before=$(sample "$pid")
  sleep "$seconds"
  after=$(sample "$pid")
  tmux -L "$socket" kill-server >/dev/null 2>&1
  set -- $before $after
  printf '%-10s %8d %8d\n' "$name" $(($3 - $1)) $((($4 - $2) * 1000 / ticks))
}

printf 'idle for %s s\n%-10s %8s %8s\n' "$seconds" editor wake-ups cpu-ms
run quarnpad "$(realpath "$bin")"
for peer in nano vim jed ne; do
  command -v "$peer" >/dev/null 2>&1 || { printf '%-10s %8s\n' "$peer" "(not installed)"; continue; }
  case $peer in
    vim) run vim vim -u NONE -i NONE -n ;;
    *) run "$peer" "$peer" ;;
  esac
done
