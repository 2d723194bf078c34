#!/bin/bash
# Whole process in tmux (80 x 25): keys typed at the end of one long line of words
# ("word word ... wordw") with auto wrap on, so that each key breaks the line, in a line of
# 10 KiB and in one of 100 MiB. Ctrl-Q C goes to the text's end first. Each key is waited
# for until the window's indicator shows the new line; prints per key the response (from
# sending the key to that, tmux's polling included alike for both) and the CPU time the
# editor used (from /proc/PID/schedstat); the medians of 3 runs of 30 keys, files in turns.
# The first key, which grows the buffer and takes the gap to the text's end once, is
# shown on its own (response only) and not counted among the 30.
# Goal: the key at the end of 100 MiB at most 1.2 x the key at the end of 10 KiB.
#   bench/compare_wrap.sh [QUARNPAD_BINARY]
bin=${1:-build-bench/quarnpad}
keys=30
rounds=${ROUNDS:-3}
. "$(dirname "$0")/tmux_bench.sh"
bench_start compare_wrap
words() { head -c "$1" < <(yes 'word' | tr '\n' ' ') | sed 's/.$/w/'; }
words 10240 >"$work/small.txt"
words $((100 << 20)) >"$work/big.txt"
# The window's bottom frame row, which holds the indicator.
frame() { t capture-pane -p -t run -S 23 -E 23 2>/dev/null; }

# key: types one key and waits until the indicator shows it.
key() {
  local f0 k
  f0=$(frame)
  t send-keys -t run -l y
  for ((k = 0; k < 20000; k++)); do
    [ "$(frame)" != "$f0" ] && break
  done
}

# measure FILE: prints "RESPONSE_US CPU_US FIRST_US" per key.
measure() {
  local file=$1 size pid i t0 t1 c0 c1 first
  size=$(stat -c %s "$file")
  t new-session -d -s run -x 80 -y 25 \
    "cd '$work' && exec env TERM=xterm-256color QUARNPAD_HOME='$work' '$bin' '$file'"
  wait_text "word word" || { echo "never ready"; t kill-session -t run; return 1; }
  t send-keys -t run C-q c
  wait_text " 1:$((size + 1)) " || { echo "never at the end"; t kill-session -t run; return 1; }
  sleep 0.3  # whatever follows the first screen
  t0=$(now)
  key
  first=$((($(now) - t0) / 1000))
  sleep 0.3
  pid=$(t display -p -t run '#{pane_pid}')
  c0=$(cpu_ns "$pid")
  t0=$(now)
  for ((i = 0; i < keys; i++)); do key; done
  t1=$(now)
  c1=$(cpu_ns "$pid")
  # Killed outright: a hang-up would have the text saved as an emergency copy.
  kill -KILL "$pid"
  t kill-session -t run 2>/dev/null
  echo "$(((t1 - t0) / 1000 / keys)) $(((c1 - c0) / 1000 / keys)) $first"
}

declare -A resp cpu first
for ((r = 0; r < rounds; r++)); do
  for f in small big; do
    out=$(measure "$work/$f.txt") || { echo "$f: $out"; continue; }
    read -r a b c <<<"$out"
    resp[$f]+="$a "
    cpu[$f]+="$b "
    first[$f]+="$c "
  done
done

printf '%-10s %14s %12s %16s\n' line 'response us' 'CPU us' 'first key us'
for f in small big; do
  name=10KiB
  [ $f = big ] && name=100MiB
  [ -n "${resp[$f]}" ] || { printf '%-10s %14s\n' "$name" '(failed)'; continue; }
  printf '%-10s %14s %12s %16s\n' "$name" "$(printf '%s\n' ${resp[$f]} | median)" \
    "$(printf '%s\n' ${cpu[$f]} | median)" "$(printf '%s\n' ${first[$f]} | median)"
done
if [ -n "${resp[small]}" ] && [ -n "${resp[big]}" ]; then
  sr=$(printf '%s\n' ${resp[small]} | median)
  sc=$(printf '%s\n' ${cpu[small]} | median)
  br=$(printf '%s\n' ${resp[big]} | median)
  bc=$(printf '%s\n' ${cpu[big]} | median)
  printf 'key at the end of 100 MiB / of 10 KiB: response %.2f, CPU %.2f (goal <= 1.2)\n' \
    "$(echo "$br / $sr" | bc -l)" "$(echo "$bc / $sc" | bc -l)"
fi
exit 0
