#!/bin/bash
# Undo and redo in a real terminal: three edits with movements between, three
# undos and F2 give the file as it was; three redos (Alt-R) and F2 the edited
# one. F1 lists Redo with its key.
. "$(dirname "$0")/lib.sh" "$1"

original='alpha\r\nbeta\r\ngamma\r\n'
printf "$original" >"$E2E_WORK/text.txt"
e2e_start text.txt
wait_for "alpha" || fail "the file did not open"

type "X"
send Down
type "Y"
send Down
type "Z"
wait_for "gaZmma" || fail "the third edit does not show"

send C-u C-u C-u
wait_gone "Xalpha" || fail "three undos left the first edit"
send F2
wait_file "$E2E_WORK/text.txt" "$original" ||
  fail "after three undos the saved file differs: $(cat -A "$E2E_WORK/text.txt")"

send M-r M-r M-r
wait_for "gaZmma" || fail "three redos did not bring back the third edit"
send F2
wait_file "$E2E_WORK/text.txt" 'Xalpha\r\nbYeta\r\ngaZmma\r\n' ||
  fail "after three redos the saved file differs: $(cat -A "$E2E_WORK/text.txt")"

send F1
wait_for "Keys of the program" || fail "F1 did not open the help"
send PageDown
wait_for "Edit, Redo" || fail "F1 does not list Redo"
row_text=$(screen | grep -F "Edit, Redo")
case $row_text in *Alt-R*) ;; *) fail "F1 lists Redo without Alt-R: $row_text" ;; esac
send Escape
wait_gone "Edit, Redo" || fail "Esc did not close the help"

quit_cleanly
echo "ok"
