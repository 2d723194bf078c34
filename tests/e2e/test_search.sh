#!/bin/bash
# Search in a real terminal: find a word (F7), go to a line (Alt-G) and see the
# indicator, replace all without prompt (Ctrl-F7) and save the file (F2); the
# options dialog by Ctrl-E E.
. "$(dirname "$0")/lib.sh" "$1"

printf 'one foo two\r\nthree foo\r\nfoo four\r\nlast line\r\n' >"$E2E_WORK/text.txt"
e2e_start text.txt
wait_for "one foo two" || fail "the file did not open"

send F7
wait_for "Text to find" || fail "F7 did not open the Find dialog"
type "four"
send Enter
wait_gone "Text to find" || fail "the Find dialog stayed open"
wait_for " 3:9 " || fail "the cursor is not behind the word found (line 3, column 9)"

send M-g
wait_for "Line number" || fail "Alt-G did not open the goto dialog"
type "2"
send Enter
wait_for " 2:1 " || fail "the indicator does not show line 2, column 1"
send M-g
wait_for "Line number" || fail "Alt-G did not open the goto dialog again"
type "1"
send Enter
wait_for " 1:1 " || fail "the indicator does not show line 1, column 1"

send C-F7
wait_for "New text" || fail "Ctrl-F7 did not open the Replace dialog"
type "foo"
send Tab
type "barz"
# In the check boxes: Prompt on replace off, Replace all on; then OK.
send Tab Down Down Space Down Space Enter
wait_for "one barz two" || fail "the first occurrence was not replaced"
wait_for "barz four" || fail "the last occurrence was not replaced"
screen | grep -q "Search string not found" && fail "replace all ended with a message"

send F2
wait_file "$E2E_WORK/text.txt" 'one barz two\r\nthree barz\r\nbarz four\r\nlast line\r\n' ||
  fail "saved file differs: $(cat -A "$E2E_WORK/text.txt")"

send C-e e
wait_for "Options of editor:" || fail "Ctrl-E E did not open the options dialog"
send Escape
wait_gone "Options of editor:" || fail "Esc did not close the options dialog"

quit_cleanly
echo "ok"
