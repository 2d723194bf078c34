#!/bin/bash
# The program run from an interactive shell, as people run it. A closed terminal (the
# end of input, then the shell's hang-up), two signals in a row, and a signal in the
# middle of a big save: every modified text ends up in an exact emergency copy, the
# files on disk stay as they were, and no temporary file is left behind.
. "$(dirname "$0")/lib.sh" "$1"

# A shell in the pane; the program is typed at its prompt.
start_shell() {
  e2e_tmux kill-server >/dev/null 2>&1
  printf 'set -g status off\nset -s escape-time 0\n' >"$E2E_DIR/.e2e/tmux.conf"
  e2e_session env TERM="$E2E_TERM" QUARNPAD_HOME="$E2E_HOME" PS1='READY$ ' bash --norc -i
  wait_for 'READY$' || fail "no shell prompt"
  e2e_tmux send-keys -t qp "$E2E_BIN $*" Enter
}

program_pid() { pgrep -P "$(e2e_tmux display -p -t qp '#{pane_pid}')" -x quarnpad; }

wait_ended() {
  local waited=0
  while kill -0 "$1" 2>/dev/null; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge 600 ] && fail "$2: the program did not end"
  done
}

# Temporary files (hidden names) left in work/ and home/.
strays() {
  find "$E2E_WORK" "$E2E_HOME" -mindepth 1 -name '.*' -printf '%f\n'
}

# Copies exact: "typed" before each original text; originals untouched.
check_copies() {
  local f
  for f in "$@"; do
    cmp -s "$E2E_WORK/$f.SAV" <(printf 'typed'; cat "$E2E_DIR/$f.orig") || fail "$CASE: $f.SAV not exact"
    cmp -s "$E2E_WORK/$f" "$E2E_DIR/$f.orig" || fail "$CASE: $f was changed"
  done
  [ -z "$(strays)" ] || fail "$CASE: files left behind: $(strays | tr '\n' ' ')"
  rm -f "$E2E_WORK"/*.SAV
}

# Three texts of a few megabytes, so that writing their copies takes a while.
for f in a b c; do
  yes "line of $f, long enough to make the copy take a moment" | head -c 4000000 >"$E2E_DIR/$f.txt.orig"
  cp "$E2E_DIR/$f.txt.orig" "$E2E_WORK/$f.txt"
done

modify_three() {
  local f
  for f in c b a; do
    wait_for "$E2E_WORK/$f.txt" || fail "$CASE: no window for $f.txt"
    type typed
    wait_for "typedline of $f" || fail "$CASE: typing into $f.txt"
    send F6
  done
}

CASE="terminal closed"
start_shell a.txt b.txt c.txt
modify_three
pid=$(program_pid)
[ -n "$pid" ] || fail "$CASE: no program process"
e2e_tmux kill-pane -t qp
wait_ended "$pid" "$CASE"
check_copies a.txt b.txt c.txt

CASE="HUP then TERM"
start_shell a.txt b.txt c.txt
modify_three
pid=$(program_pid)
kill -HUP "$pid"
kill -TERM "$pid"
wait_ended "$pid" "$CASE"
check_copies a.txt b.txt c.txt

# A signal while F2 writes 100 MB: the save gives way, the old file stays whole.
CASE="signal during a save"
yes "a line of the big text, ninety-odd bytes or so, again and again and again and again" |
  head -c 100000000 >"$E2E_DIR/big.txt.orig"
cp "$E2E_DIR/big.txt.orig" "$E2E_WORK/big.txt"
start_shell big.txt
wait_for "$E2E_WORK/big.txt" 60 || fail "$CASE: no window for big.txt"
type typed
wait_for "typeda line" || fail "$CASE: typing into big.txt"
pid=$(program_pid)
send F2
# The save has begun once its temporary file is there (a while on a loaded machine
# under the sanitizers).
for _ in $(seq 3000); do
  [ -n "$(find "$E2E_WORK" -name '.big.txt.*')" ] && break
  sleep 0.01
done
[ -n "$(find "$E2E_WORK" -name '.big.txt.*')" ] || fail "$CASE: the save did not begin"
kill -HUP "$pid"
sleep 0.05
kill -TERM "$pid" 2>/dev/null
wait_ended "$pid" "$CASE"
check_copies big.txt
echo "ok"
