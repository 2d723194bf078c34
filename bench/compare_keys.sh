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
. "$(dirname "$0")/tmux_bench.sh"
bench_start compare_keys
bench_text
: >"$work/empty.txt"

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
