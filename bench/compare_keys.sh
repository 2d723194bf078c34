#!/bin/bash
# Whole process in tmux (80 x 25): typed keys, one at a time, each waited for until the
# cursor has moved, in an empty file and at the top of the 100 MiB text, for quarnpad and
# ne. Both editors run side by side in one tmux server and the keys go to them in turns,
# so that both meet the same load. Prints per key the response (from sending the key to
# the cursor moving, tmux's own polling included alike for both) and the CPU time the
# editor used (from /proc/PID/schedstat); the medians of 3 runs of 40 keys, the first
# key after the text is shown included.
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

# key SESSION: types one key and waits for the cursor to move; prints the response in ns.
key() {
  local x0 x k t0
  x0=$(t display -p -t "$1" '#{cursor_x}')
  t0=$(now)
  t send-keys -t "$1" -l x
  for ((k = 0; k < 20000; k++)); do
    x=$(t display -p -t "$1" '#{cursor_x}')
    [ "$x" != "$x0" ] && break
  done
  echo $(($(now) - t0))
}

# round FILE: one run of each editor on FILE, keys in turns; adds "RESPONSE_US CPU_US"
# per key of each to resp and cpu.
round() {
  local file=$1 e i pid response
  declare -A pids spent took
  for e in "${editors[@]}"; do
    local ready_text="FIRST LINE" command=$bin
    [ "$file" = "$work/empty.txt" ] && ready_text="F9 Menu"
    if [ "$e" = ne ]; then
      command=ne
      [ "$file" = "$work/empty.txt" ] && ready_text=empty.txt
    fi
    t kill-session -t "$e" 2>/dev/null  # left by a round that failed
    t new-session -d -s "$e" -x 80 -y 25 \
      "cd '$work' && exec env TERM=xterm-256color QUARNPAD_HOME='$work' $command '$file'"
    wait_text "$ready_text" "$e" || { echo "$e: never ready" >&2; return 1; }
    pids[$e]=$(t display -p -t "$e" '#{pane_pid}')
  done
  sleep 0.3  # whatever follows the first screen
  for e in "${editors[@]}"; do
    spent[$e]=$(cpu_ns "${pids[$e]}")
    took[$e]=0
  done
  for ((i = 0; i < keys; i++)); do
    for e in "${editors[@]}"; do
      response=$(key "$e")
      took[$e]=$((took[$e] + response))
    done
  done
  for e in "${editors[@]}"; do
    spent[$e]=$(($(cpu_ns "${pids[$e]}") - spent[$e]))
    # Killed outright: a hang-up would have the text saved as an emergency copy.
    kill -KILL "${pids[$e]}"
    t kill-session -t "$e" 2>/dev/null
    resp[$e.$size]+="$((took[$e] / 1000 / keys)) "
    cpu[$e.$size]+="$((spent[$e] / 1000 / keys)) "
  done
}

declare -A resp cpu
for size in small 100MiB; do
  file=$work/empty.txt
  [ $size = 100MiB ] && file=$big
  for ((r = 0; r < rounds; r++)); do
    # Who goes first changes from round to round.
    editors=(quarnpad)
    if command -v ne >/dev/null; then
      if ((r % 2)); then editors=(ne quarnpad); else editors=(quarnpad ne); fi
    fi
    round "$file"
  done
done

printf '%-10s %-8s %14s %12s\n' editor file 'response us' 'CPU us'
for size in small 100MiB; do
  for e in quarnpad ne; do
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
