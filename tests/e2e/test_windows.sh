#!/bin/bash
# Several windows: F6 and Shift-F6 change windows without asking about a
# modified text, Tile shows them all, Alt-F3 asks; on the Linux console the
# overwrite cursor is the console's block cursor.
E2E_TERM=linux
export E2E_TERM
. "$(dirname "$0")/lib.sh" "$1"

for f in one two three; do echo "text of $f" >"$E2E_WORK/$f"; done
e2e_start one two three
wait_for "text of three" || fail "the last file is not in front"
e2e_tmux pipe-pane -t qp -o "cat >'$E2E_DIR/.e2e/output'"

type "typed "
wait_for "typed text of three" || fail "typing did not reach the editor"
send F6
wait_for "text of two" || fail "F6 did not bring the next window"
screen | grep -q "Save?" && fail "F6 asked about the modified text"
send S-F6
wait_for "typed text of three" || fail "Shift-F6 did not come back"
screen | grep -q "Save?" && fail "Shift-F6 asked about the modified text"

send M-w t
wait_for "text of one" || fail "Tile did not show every window"
screen | grep -q "text of two" || fail "Tile hid a window"

send IC
wait_until grep -q $'\e\\[?8c' "$E2E_DIR/.e2e/output" || fail "no block cursor for overwrite"

send M-F3
wait_for "modified. Save?" || fail "Alt-F3 did not ask about the modified text"
send Escape
wait_gone "Save?" || fail "Esc did not cancel the question"

send F10
wait_for "Do you wish to quit Quarn?" || fail "F10 did not ask"
type y
wait_for "modified. Save?" || fail "exit did not ask about the modified text"
type n
wait_exit || fail "the program did not end"
[ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
grep -qx "text of three" "$E2E_WORK/three" || fail "No changed the file"
echo "ok"
