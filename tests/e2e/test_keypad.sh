#!/bin/bash
# The keypad: the terminal is put into keypad application mode while the program runs
# and back when it ends; grey minus and plus type, and with Shift type nothing.
. "$(dirname "$0")/lib.sh" "$1"

keypad_mode() { e2e_tmux display -p -t qp '#{keypad_flag}'; }

printf 'ab\r\n' >"$E2E_WORK/k.txt"
e2e_start k.txt
wait_for "ab" || fail "the file did not open"
[ "$(keypad_mode)" = 1 ] || fail "the keypad is not in application mode"
send End KP- KP+
# What a terminal sends for Shift with grey minus and plus in application mode.
type $'\eO2m\eO2k'
type x
wait_for "ab-+x" || fail "keypad keys typed: $(row 2)"
send F10
wait_for "Do you wish to quit Quarn?" || fail "F10 did not ask"
type y
wait_for "modified. Save?" || fail "no save question"
type n
wait_exit || fail "the program did not end"
[ "$(keypad_mode)" = 0 ] || fail "the keypad was left in application mode"
echo "ok"
