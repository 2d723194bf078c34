#!/bin/bash
# Service > Convert... in a real terminal: the table list shows the stored
# tables, New opens the chart and Esc closes it unchanged, and Convert turns
# the file through the focused table into an unnamed window under it.
. "$(dirname "$0")/lib.sh" "$1"

# A store of one table "Swap ab" that exchanges a and b.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x00\\x00"; }
{
  le32 6001; le32 1; le32 5; le32 5
  le32 6000
  printf '\x07Swap ab'; head -c 18 /dev/zero
  for i in $(seq 0 255); do
    c=$i
    [ $i = 97 ] && c=98
    [ $i = 98 ] && c=97
    printf "\\$(printf %03o $c)"
  done
  printf '\x00'
} >"$E2E_HOME/quarnpad.res"
[ "$(stat -c %s "$E2E_HOME/quarnpad.res")" = 303 ] || fail "the test's store is not 303 bytes"
cp "$E2E_HOME/quarnpad.res" "$E2E_DIR/store.before"

printf 'abba cab\r\nsecond line\r\n' >"$E2E_WORK/text.txt"
e2e_start text.txt
wait_for "abba cab" || fail "the file did not open"

send M-c
wait_for "Convert..." || fail "Alt-C did not open the Service menu"
send c
wait_for "List of available tables:" || fail "Convert... did not open the table list"
wait_for "Swap ab" || fail "the stored table is not listed"

send M-n
wait_for "Standart ASCII Chart" || fail "New did not open the chart"
wait_for "Char:" || fail "the chart has no info line"
send Escape
wait_gone "Standart ASCII Chart" || fail "Esc did not close the unchanged chart"
screen | grep -q "save it?" && fail "an unchanged chart asked to save"
cmp -s "$E2E_HOME/quarnpad.res" "$E2E_DIR/store.before" || fail "an unchanged chart changed the store"

send M-v
wait_gone "List of available tables:" || fail "Convert did not close the table list"
wait_for "baab cba" || fail "the converted text is not shown"
wait_for "Untitled" || fail "the converted window is not unnamed"
[ "$(row 13 | grep -c Untitled)" = 1 ] || fail "the converted window does not start at row 13"
row 14 | grep -q "baab cba" || fail "the converted text is not at the top of the lower window"
row 2 | grep -q "abba cab" || fail "the source window does not keep the top rows"
expected=$(printf 'abba cab\r\nsecond line\r\n' | od -c)
[ "$(od -c <"$E2E_WORK/text.txt")" = "$expected" ] || fail "the source file changed"

quit_cleanly
echo "ok"
