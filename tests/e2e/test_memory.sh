#!/bin/bash
# Memory running out under a limit: undoing the deletion of a 100 MiB text cannot get
# the memory it needs, says "Not enough memory" and changes nothing; the program goes on.
. "$(dirname "$0")/lib.sh" "$1"

if [ -n "${ASAN_OPTIONS:-}" ]; then
  echo "skipped: a sanitizer build cannot run under an address-space limit"
  exit 0
fi

yes "a line of text that is about sixty bytes long, more or less ok" | head -c 104857600 >"$E2E_WORK/big.txt"
cat >"$E2E_DIR/.e2e/tmux.conf" <<CONF
set -g status off
set -s escape-time 0
CONF
e2e_tmux -f "$E2E_DIR/.e2e/tmux.conf" new-session -d -s qp -x 80 -y 25 -c "$E2E_WORK" \
  env TERM="$E2E_TERM" QUARNPAD_HOME="$E2E_HOME" bash -c \
  "ulimit -v 170000; \"$E2E_BIN\" big.txt; echo \$? >\"$E2E_DIR/.e2e/exit\"; sleep 600" ||
  fail "tmux did not start"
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
echo "ok"
