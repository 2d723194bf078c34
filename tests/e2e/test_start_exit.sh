#!/bin/bash
# Start-up and exit: the menu bar, the exit question by F10 and Alt-X, the banner left on
# the terminal, exit code 0; --help and --version without a terminal.
. "$(dirname "$0")/lib.sh" "$1"

for option in --help --version; do
  out=$(cd "$E2E_WORK" && timeout 10 "$E2E_BIN" "$option" </dev/null 2>&1)
  rc=$?
  [ "$rc" = 0 ] || fail "$option exited with $rc: $out"
  [ -n "$out" ] || fail "$option printed nothing"
  case $out in *$'\e'*) fail "$option wrote terminal control sequences" ;; esac
done

e2e_start
wait_for "File" || fail "no menu bar"
row 0 | grep -q 'File.*Edit.*Search.*Service.*Windows.*Options' || fail "menu bar row: $(row 0)"

question="Do you wish to quit Quarn?"
send F10
wait_for "$question" || fail "F10 did not ask"
send Escape
wait_gone "$question" || fail "Esc did not close the question"
# The program still answers: a menu opens and closes.
send M-f
wait_for "Open..." || fail "no File menu after Esc on the question"
send Escape
wait_gone "Open..." || fail "Esc did not close the File menu"
send Escape
running || fail "Esc on the question ended the program"
row 0 | grep -q 'File' || fail "menu bar gone after Esc"

send M-x
wait_for "$question" || fail "Alt-X did not ask"
type y
wait_exit || fail "Yes did not end the program"
[ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
wait_for "Quarn_Textworker ver. 1.00" 2 || fail "no exit banner on the terminal"
terminal_restored || fail "terminal modes not restored"
echo "ok"
