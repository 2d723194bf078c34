#!/bin/bash
# A larger terminal (132 x 43, tmux's own terminal type): the bars span the
# width, menus open by F9, Alt-letter and the mouse, and the program follows a
# resize of the terminal.
E2E_COLS=132 E2E_ROWS=43 E2E_TERM=tmux-256color
export E2E_COLS E2E_ROWS E2E_TERM
. "$(dirname "$0")/lib.sh" "$1"

e2e_start
wait_for "F9 Menu" || fail "no status line"
row 42 | grep -q 'F2 Save.*F3 Open.*Alt-F3 Close.*F5 Zoom.*F6 Next.*F9 Menu' ||
  fail "status line not in the last row: $(row 42)"

send M-w
wait_for "Cascade" || fail "Alt-W did not open the Windows menu"
send Escape
wait_gone "Cascade" || fail "Esc did not close the Windows box"
send Escape
wait_gone "Cascade" || fail "Esc did not close the Windows menu"

send F9
wait_for "Open..." || fail "F9 did not open the File menu"
send Right
wait_for "Undo" || fail "Right did not move to the Edit menu"
send Escape
wait_gone "Undo" || fail "Esc did not close the Edit box"
send Escape
wait_gone "Undo" || fail "Esc did not close the Edit menu"

# A click on "Search" (columns 14-19 of the top row) in tmux's X10 encoding.
e2e_tmux send-keys -t qp -l $'\e[M'" 0!"
e2e_tmux send-keys -t qp -l $'\e[M'"#0!"
wait_for "Find..." || fail "a click did not open the Search menu"
send Escape
wait_gone "Find..." || fail "Esc did not close the Search box"
send Escape
wait_gone "Find..." || fail "Esc did not close the Search menu"

e2e_tmux resize-window -t qp -x 100 -y 30 2>/dev/null
wait_row 29 'F9 Menu' || fail "status line did not follow the resize: $(row 29)"

send F10
wait_for "Do you wish to quit Quarn?" || fail "F10 did not ask"
send Enter
wait_exit || fail "Enter on Yes did not end the program"
[ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
echo "ok"
