#!/bin/bash
# Two modified texts (one named, one untitled) survive SIGHUP, SIGTERM and a closed
# terminal window as byte-identical emergency copies; the exit status is the signal's,
# and the next start names the copies.
. "$(dirname "$0")/lib.sh" "$1"

program_pid() { pgrep -P "$(e2e_tmux display -p -t qp '#{pane_pid}')" -x quarnpad; }

# Types into a.txt and into a new untitled window.
edit_two() {
  wait_for "a.txt" || fail "$1: no window for a.txt"
  type "named "
  send M-n
  wait_for "Untitled" || fail "$1: no untitled window"
  type "untitled"
  send Enter
  type "text"
  wait_for " 2:5 " || fail "$1: the untitled text is not typed"
}

check_copies() {
  cmp -s "$E2E_WORK/a.txt.SAV" <(printf 'named old line\r\n') || fail "$1: a.txt.SAV differs"
  cmp -s "$E2E_HOME/UNTITLED1.SAV" <(printf 'untitled\r\ntext') || fail "$1: UNTITLED1.SAV differs"
  [ "$(stat -c %a "$E2E_WORK/a.txt.SAV")" = 600 ] || fail "$1: copy not mode 600"
  cmp -s "$E2E_WORK/a.txt" <(printf 'old line\r\n') || fail "$1: a.txt was changed"
}

next_start_names_copies() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/.e2e/exit"
  e2e_start a.txt
  wait_for "Emergency copies of unsaved texts:" || fail "$1: the next start names no copies"
  wait_for "$E2E_WORK/a.txt.SAV" || fail "$1: a.txt.SAV not named"
  wait_for "UNTITLED1.SAV" || fail "$1: UNTITLED1.SAV not named"
  type l
  wait_gone "Emergency copies" || fail "$1: the box stays"
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_WORK"/*.SAV "$E2E_HOME"/*.SAV "$E2E_DIR/.e2e/exit"
}

printf 'old line\r\n' >"$E2E_WORK/a.txt"
for sig in HUP TERM; do
  e2e_start a.txt
  edit_two "$sig"
  pid=$(program_pid)
  [ -n "$pid" ] || fail "$sig: no program process"
  kill -"$sig" "$pid"
  wait_exit 20 || fail "$sig did not end the program"
  want=$((128 + $(kill -l "$sig")))
  [ "$E2E_EXIT" = "$want" ] || fail "$sig: exit code $E2E_EXIT, not $want"
  terminal_restored || fail "$sig: terminal modes not restored"
  check_copies "$sig"
  next_start_names_copies "$sig"
done

# The window closed: the shell around the program outlives the hang-up to tell its status.
e2e_session env TERM="$E2E_TERM" QUARNPAD_HOME="$E2E_HOME" bash -c \
  "trap '' HUP; \"$E2E_BIN\" a.txt; echo \$? >\"$E2E_DIR/.e2e/exit\""
edit_two closed
e2e_tmux kill-server
wait_exit 20 || fail "closing the window did not end the program"
[ "$E2E_EXIT" = 129 ] || fail "closed window: exit code $E2E_EXIT, not 129"
check_copies "closed window"
next_start_names_copies "closed window"
echo "ok"
