#!/bin/bash
# File names in the locale's encoding: a UTF-8 name from the command line shows in
# Cyrillic in the title, and a name typed in Save as is created under its UTF-8 name.
. "$(dirname "$0")/lib.sh" "$1"

if [ "${LC_ALL:-}" != C.UTF-8 ]; then
  echo "ok (skipped: no UTF-8 locale)"
  exit 0
fi

printf 'letter\r\n' >"$E2E_WORK/письмо.txt"
e2e_start письмо.txt
wait_for "$E2E_WORK/письмо.txt" || fail "the title does not show the name in Cyrillic"
wait_for "letter" || fail "the file did not load"

send M-f
wait_for "Save as" || fail "no File menu"
type a
wait_for "Save file as" || fail "no Save as dialog"
type "отчёт.txt"
send Enter
wait_for "$E2E_WORK/отчёт.txt" || fail "the title did not follow Save as"
# The file appears whole: the save renames it into place.
wait_until test -e "$E2E_WORK/отчёт.txt" || fail "Save as wrote no отчёт.txt"
ls "$E2E_WORK" | grep -qx "отчёт.txt" || fail "ls does not list отчёт.txt: $(ls "$E2E_WORK")"
[ "$(cat "$E2E_WORK/отчёт.txt")" = "$(printf 'letter\r')" ] || fail "отчёт.txt holds the wrong text"

quit_cleanly
echo "ok"
