#!/bin/bash
# Memory running out under a limit: undoing the deletion of a 100 MiB text cannot get
# the memory it needs, says "Not enough memory" and changes nothing; the program goes on.
# Saving a 100 MiB text with LF line ends, which needs a converted copy, says the same
# and writes nothing; a hang-up then still leaves an emergency copy of the text.
. "$(dirname "$0")/lib.sh" "$1"

if [ -n "${ASAN_OPTIONS:-}" ]; then
  echo "skipped: a sanitizer build cannot run under an address-space limit"
  exit 0
fi

cat >"$E2E_DIR/.e2e/tmux.conf" <<CONF
set -g status off
set -s escape-time 0
CONF
# The program on FILE under the address-space limit.
start_limited() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/.e2e/exit"
  e2e_session env TERM="$E2E_TERM" QUARNPAD_HOME="$E2E_HOME" bash -c \
    "ulimit -v 170000; \"$E2E_BIN\" $1; echo \$? >\"$E2E_DIR/.e2e/exit\"; sleep 600"
}

yes "a line of text that is about sixty bytes long, more or less ok" | head -c 104857600 >"$E2E_WORK/big.txt"
start_limited big.txt
wait_for "$E2E_WORK/big.txt" 60 || fail "no window for big.txt"
send C-PageUp S-C-PageDown Delete
wait_for "☼" || fail "the deletion did not happen"
send C-u
wait_for "Not enough memory for this operation." 30 || fail "no memory message for the undo"
send Enter
wait_gone "Not enough memory" || fail "the message stays"
running || fail "the program ended"
# The text is as the deletion left it: empty, and F2 writes it so.
send F2
wait_gone "☼" 30 || fail "F2 did not save"
[ -s "$E2E_WORK/big.txt" ] && fail "the saved text is not empty"
send F10
wait_for "Do you wish to quit" || fail "F10 did not ask"
type y
wait_exit 30 || fail "the program did not end"
[ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"

yes "a line of text that is about sixty bytes long, more or less ok" | head -c 104857600 >"$E2E_WORK/lf.txt"
start_limited lf.txt
wait_for "$E2E_WORK/lf.txt (LF)" 60 || fail "LF: no window for lf.txt"
type x
wait_for "xa line" || fail "LF: typing"
send F2
wait_for "Not enough memory for this operation." 30 || fail "LF: no memory message for F2"
send Enter
wait_gone "Not enough memory" || fail "LF: the message stays"
cmp -s "$E2E_WORK/lf.txt" <(yes "a line of text that is about sixty bytes long, more or less ok" | head -c 104857600) ||
  fail "LF: the file was changed"
pid=$(pgrep -P "$(e2e_tmux display -p -t qp '#{pane_pid}')" -x quarnpad)
kill -HUP "$pid"
wait_exit 60 || fail "LF: the hang-up did not end the program"
[ "$(head -c 8 "$E2E_WORK/lf.txt.SAV")" = "xa line " ] || fail "LF: no emergency copy of the text"
echo "ok"
