#!/bin/bash
# Files in windows: a missing command-line file is created, typing and F2 put the bytes
# on disk with a ".BAK" of the old version, the indicator follows, F3 opens another file,
# Alt-F3 on a modified window asks, and Cyrillic typed as UTF-8 is stored as CP866.
. "$(dirname "$0")/lib.sh" "$1"

printf 'other content' >"$E2E_WORK/other.txt"
e2e_start new.txt
wait_for "$E2E_WORK/new.txt" || fail "no window titled with the full path"
[ -f "$E2E_WORK/new.txt" ] && [ ! -s "$E2E_WORK/new.txt" ] || fail "new.txt not created empty"
wait_for " 1:1 " || fail "no indicator at 1:1"

type "hello "
type "Привет"
wait_for "hello Привет" || fail "typed text not shown"
wait_for " 1:13 " || fail "indicator did not follow the cursor"
send F2
wait_file "$E2E_WORK/new.txt" 'hello \x8f\xe0\xa8\xa2\xa5\xe2' ||
  fail "bytes on disk: $(od -An -tx1 <"$E2E_WORK/new.txt")"
[ -f "$E2E_WORK/new.BAK" ] && [ ! -s "$E2E_WORK/new.BAK" ] || fail "no empty new.BAK"

send F3
wait_for "Open file" || fail "F3 did not open the Open dialog"
type "other.txt"
send Enter
wait_for "other content" || fail "other.txt not opened"
wait_for "$E2E_WORK/other.txt" || fail "other.txt title"
type "x"
send M-F3
wait_for "modified. Save?" || fail "Alt-F3 did not ask about the modified text"
type n
wait_gone "other content" || fail "No did not close the window"
[ "$(cat "$E2E_WORK/other.txt")" = "other content" ] || fail "No changed other.txt"
wait_for "hello Привет" || fail "the first window is not back in front"

quit_cleanly
echo "ok"
