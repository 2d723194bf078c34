# What the whole-process comparisons in tmux share; sourced by them after `bin` is set.

# bench_start NAME: skipped (exit 0) without tmux, failed without the program; makes the
# work folder and one tmux server for every run, with an idle session so that the
# server's own start is never timed, both gone on exit.
bench_start() {
  bench_name=$1
  command -v tmux >/dev/null 2>&1 || { echo "$1: tmux is not installed; skipped"; exit 0; }
  [ -x "$bin" ] || { echo "$1: no program at $bin"; exit 1; }
  bin=$(realpath "$bin")
  work=$(mktemp -d "${TMPDIR:-/tmp}/qp-$1.XXXXXX") || exit 1
  socket="qp-$1-$$"
  trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
  printf 'set -g status off\nset -s escape-time 0\n' >"$work/tmux.conf"
  tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s idle -x 80 -y 25 "sleep 3600"
}

# bench_text: the 100 MiB text of bench_files in `big`, made when missing.
bench_text() {
  [ -f "$big" ] && return 0
  "$(dirname "$bin")/bench_files" --benchmark_filter='^$' >/dev/null 2>&1
  [ -f "$big" ] || { echo "$bench_name: no benchmark text at $big"; exit 1; }
}

now() { date +%s%N; }
t() { tmux -L "$socket" "$@"; }
cpu_ns() { cut -d' ' -f1 "/proc/$1/schedstat" 2>/dev/null || echo 0; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# wait_text TEXT [SESSION]: until TEXT is on the screen of SESSION, "run" by default
# (30 s at most).
wait_text() {
  local i
  for ((i = 0; i < 6000; i++)); do
    t capture-pane -p -t "${2:-run}" 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.005
  done
  return 1
}
