#!/bin/bash
# Whole process in tmux (80 x 25): typed keys, one at a time, each waited for until the
# cursor has moved, in an empty file and at the top of the 100 MiB text, for quarnpad and
# ne. Prints per key the response (from sending the key to the
# cursor moving, tmux's own polling included alike for all) and the CPU time the editor
# used (from /proc/PID/schedstat); the medians of 3 runs of 40 keys, editors in turns.
# Goal: quarnpad at most 1.0 x ne in both.
#   bench/compare_keys.sh [QUARNPAD_BINARY] [FILE]
bin=${1:-build-bench/quarnpad}
big=${2:-${TMPDIR:-/tmp}/quarnpad_bench_100mib.txt}
keys=40
rounds=${ROUNDS:-3}
command -v tmux >/dev/null 2>&1 || { echo "compare_keys: tmux is not installed; skipped"; exit 0; }
[ -x "$bin" ] || { echo "compare_keys: no program at $bin"; exit 1; }
bin=$(realpath "$bin")
if [ ! -f "$big" ]; then
  "$(dirname "$bin")/bench_files" --benchmark_filter='^$' >/dev/null 2>&1
  [ -f "$big" ] || { echo "compare_keys: no benchmark text at $big"; exit 1; }
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qp-keys.XXXXXX") || exit 1
socket="qp-keys-$$"
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
printf 'set -g status off\nset -s escape-time 0\n' >"$work/tmux.conf"
: >"$work/empty.txt"
tmux -L "$socket" -f "$work/tmux.conf" new-session -d -s idle -x 80 -y 25 "sleep 3600"

now() { date +%s%N; }
t() { tmux -L "$socket" "$@"; }
cpu_ns() { cut -d' ' -f1 "/proc/$1/schedstat" 2>/dev/null || echo 0; }
wait_text() {
  local i
  for ((i = 0; i < 6000; i++)); do
    t capture-pane -p -t run 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.005
  done
  return 1
}

# measure READY-TEXT FILE COMMAND...: prints "RESPONSE_US CPU_US" per key.
measure() {
  local ready=$1 file=$2 pid x0 x i t0 t1 c0 c1
  shift 2
  t new-session -d -s run -x 80 -y 25 \
    "cd '$work' && exec env TERM=xterm-256color QUARNPAD_HOME='$work' $* '$file'"
  wait_text "$ready" || { echo "never ready"; t kill-session -t run; return 1; }
  sleep 0.3  # whatever follows the first screen
  pid=$(t display -p -t run '#{pane_pid}')
  c0=$(cpu_ns "$pid")
  t0=$(now)
  for ((i = 0; i < keys; i++)); do
    x0=$(t display -p -t run '#{cursor_x}')
    t send-keys -t run -l x
    for ((k = 0; k < 20000; k++)); do
      x=$(t display -p -t run '#{cursor_x}')
      [ "$x" != "$x0" ] && break
    done
  done
  t1=$(now)
  c1=$(cpu_ns "$pid")
  # Killed outright: a hang-up would have the text saved as an emergency copy.
  kill -KILL "$pid"
  t kill-session -t run 2>/dev/null
  echo "$(((t1 - t0) / 1000 / keys)) $(((c1 - c0) / 1000 / keys))"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

editors=(quarnpad ne)
declare -A resp cpu
for size in small 100MiB; do
  file=$work/empty.txt
  [ $size = 100MiB ] && file=$big
  for ((r = 0; r < rounds; r++)); do
    for e in "${editors[@]}"; do
      # Ready when the text is shown: its name in ne's status line for the empty
      # file, its first line for the large one.
      case $e.$size in
        quarnpad.small) out=$(measure "F9 Menu" "$file" "$bin") ;;
        quarnpad.*) out=$(measure "FIRST LINE" "$file" "$bin") ;;
        ne.*) command -v ne >/dev/null || continue
          ready=empty.txt
          [ $size = 100MiB ] && ready="FIRST LINE"
          out=$(measure "$ready" "$file" ne) ;;
      esac || { echo "$e: $out"; continue; }
      resp[$e.$size]+="${out% *} "
      cpu[$e.$size]+="${out#* } "
    done
  done
done

printf '%-10s %-8s %14s %12s\n' editor file 'response us' 'CPU us'
for size in small 100MiB; do
  for e in "${editors[@]}"; do
    [ -n "${resp[$e.$size]}" ] || { printf '%-10s %-8s %14s\n' "$e" "$size" '(not installed)'; continue; }
    printf '%-10s %-8s %14s %12s\n' "$e" "$size" "$(printf '%s\n' ${resp[$e.$size]} | median)" \
      "$(printf '%s\n' ${cpu[$e.$size]} | median)"
  done
  if [ -n "${resp[ne.$size]}" ]; then
    qr=$(printf '%s\n' ${resp[quarnpad.$size]} | median)
    qc=$(printf '%s\n' ${cpu[quarnpad.$size]} | median)
    nr=$(printf '%s\n' ${resp[ne.$size]} | median)
    nc=$(printf '%s\n' ${cpu[ne.$size]} | median)
    printf 'quarnpad / ne, %s: response %.2f, CPU %.2f (goal <= 1.0)\n' "$size" \
      "$(echo "$qr / $nr" | bc -l)" "$(echo "$qc / $nc" | bc -l)"
  fi
done
exit 0
