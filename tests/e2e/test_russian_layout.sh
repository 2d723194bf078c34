#!/bin/bash
# With the keyboard in the Russian layout: Alt-а (the F key) opens File, Ctrl-K и and
# Ctrl-K л (B and K) mark and copy a block, Ctrl-K с (C) pastes it; and F7 finds a word
# typed in small letters where it stands with a capital.
. "$(dirname "$0")/lib.sh" "$1"

cp866() { iconv -f UTF-8 -t CP866; }

{
  printf 'альфа бета\r\n'
  for i in 2 3 4 5 6 7; do printf 'строка %s\r\n' "$i"; done
  printf 'Строка 8: Внимание\r\n'
} | cp866 >"$E2E_WORK/r.txt"
{ cat "$E2E_WORK/r.txt"; printf 'альфа' | cp866; } >"$E2E_DIR/expected.txt"
e2e_start r.txt
wait_for "альфа бета" || fail "the file did not open"

type $'\eа'
wait_for "Open...    F3" || fail "Alt-а did not open the File menu"
send Escape Escape
wait_gone "Open...    F3" || fail "the File menu stayed open"

send C-k
type "и"
send Right Right Right Right Right C-k
type "л"
send C-q
type "с"
wait_for " 9:1 " || fail "Ctrl-Q с did not go to the end of the text"
send C-k
type "с"
wait_for " 9:6 " || fail "Ctrl-K с pasted nothing"
[ "$(screen | grep -c 'альфа')" = 2 ] || fail "Ctrl-K л did not copy the block"

send C-q
type "к"
wait_for " 1:1 " || fail "Ctrl-Q к did not go to the start of the text"
send F7
wait_for "Text to find" || fail "F7 did not open the Find dialog"
type "внимание"
send Enter
wait_gone "Text to find" || fail "the Find dialog stayed open"
screen | grep -q "Search string not found" && fail "внимание was not found"
wait_for " 8:19 " || fail "the cursor is not behind Внимание (line 8, column 19)"

send F2
waited=0
until cmp -s "$E2E_WORK/r.txt" "$E2E_DIR/expected.txt"; do
  sleep 0.05
  waited=$((waited + 1))
  [ "$waited" -ge 200 ] && fail "saved: $(iconv -f CP866 -t UTF-8 <"$E2E_WORK/r.txt" | cat -A)"
done

quit_cleanly
echo "ok"
