#!/bin/bash
# Writes tools/hot-functions.txt: the program's functions that typing runs, the
# costliest first, as the sections that the release link places side by side
# (so that a key touches few pages of code). Types in a tmux pane under callgrind,
# counting only inside the event loop's rounds.
#   scripts/hot-functions.sh [RELEASE_BINARY]
bin=$(realpath "${1:-build/quarnpad}")
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/tools/hot-functions.txt
for tool in valgrind tmux; do
  command -v $tool >/dev/null || { echo "hot-functions: $tool is needed" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/qp-hot.XXXXXX") || exit 1
socket=qp-hot-$$
t() { tmux -L "$socket" "$@"; }
trap 't kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
: >"$work/empty.txt"
t new-session -d -s run -x 80 -y 25 "cd '$work' && exec env TERM=xterm-256color \
QUARNPAD_HOME='$work' valgrind --tool=callgrind --demangle=no --compress-strings=no \
--compress-pos=no --callgrind-out-file='$work/cg.out' '$bin' empty.txt"
for ((i = 0; i < 3000; i++)); do
  t capture-pane -p -t run | grep -qF "F9 Menu" && break
  sleep 0.02
done
sleep 1
pid=$(t display -p -t run '#{pane_pid}')
callgrind_control -z "$pid" >/dev/null 2>&1
# Keys one at a time, as a person types: words, line ends, a few moves and
# corrections, and a second or two of the clock.
for ((i = 1; i <= 200; i++)); do
  t send-keys -t run -l x
  sleep 0.02
  case $((i % 40)) in
    0) t send-keys -t run Enter ;;
    10) t send-keys -t run BSpace ;;
    20) t send-keys -t run Left Right ;;
    30) t send-keys -t run Home End ;;
  esac
done
t send-keys -t run Up Down
sleep 2
callgrind_control -d "$pid" >/dev/null 2>&1
kill -KILL "$pid"
# Exclusive cost per function of the program itself; a call's line is the
# callee's inclusive cost and is left out.
awk -v bin="$bin" '
  /^ob=/ { mine = (substr($0, 4) == bin) }
  /^fn=/ { fn = substr($0, 4) }
  /^calls=/ { skip = 1; next }
  /^[0-9+*-]/ { if (skip) { skip = 0; next } if (mine) cost[fn] += $NF }
  END { for (f in cost) if (cost[f] > 0) print cost[f], f }' "$work/cg.out.1" |
  sort -k1,1nr | awk '{ print ".text." $2 }' |
  # A complete constructor or destructor is an alias of the base one, whose
  # section it lives in.
  sed -E 'p; s/(C|D)1(E|Ev)/\12\2/' | awk '!seen[$0]++' >"$out.new"
[ -s "$out.new" ] || { echo "hot-functions: no profile" >&2; rm -f "$out.new"; exit 1; }
mv "$out.new" "$out"
echo "hot-functions: $(wc -l <"$out") sections in $out"
