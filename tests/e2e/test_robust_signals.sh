#!/bin/bash
# A signal that ends the program leaves the terminal as it found it: normal line modes,
# the main screen, no mouse reporting.
. "$(dirname "$0")/lib.sh" "$1"

modes='#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{mouse_sgr_flag}'
for sig in TERM HUP SEGV QUIT USR1; do
  rm -f "$E2E_DIR/.e2e/exit"
  e2e_start
  wait_for "File" || fail "$sig: no menu bar"
  send M-n
  wait_for "Untitled" || fail "$sig: no editor"
  [ "$(e2e_tmux display -p -t qp "$modes")" = "1 1 1 1" ] || fail "$sig: modes not on at start"
  pid=$(pgrep -P "$(e2e_tmux display -p -t qp '#{pane_pid}')" -x quarnpad)
  [ -n "$pid" ] || fail "$sig: no program process"
  kill -"$sig" "$pid"
  wait_exit 20 || fail "$sig did not end the program"
  [ "$E2E_EXIT" != 0 ] || fail "$sig: exit code 0"
  terminal_restored || fail "$sig: terminal modes not restored"
  [ "$(e2e_tmux display -p -t qp "$modes")" = "0 0 0 0" ] || fail "$sig: screen or mouse modes left on"
  e2e_tmux kill-server
done
echo "ok"
