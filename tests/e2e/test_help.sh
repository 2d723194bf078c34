#!/bin/bash
# F1 opens the Help window, which names the two-key commands; Esc closes it. --help names
# the settings directory it would use without creating it, and the keys to start with.
. "$(dirname "$0")/lib.sh" "$1"

out=$(QUARNPAD_HOME="$E2E_DIR/not/yet" "$E2E_BIN" --help </dev/null) || fail "--help failed"
grep -qF "Settings: $E2E_DIR/not/yet/" <<<"$out" || fail "--help: $out"
grep -q "F1 .*all the keys" <<<"$out" || fail "--help names no F1: $out"
[ ! -e "$E2E_DIR/not" ] || fail "--help created the settings directory"
[ "$("$E2E_BIN" --version </dev/null)" = "quarnpad 1.00" ] || fail "--version"

e2e_start
wait_for "File" || fail "no menu bar"
send F1
wait_for "Help" || fail "F1 opened no Help window"
wait_for "Ctrl-K B" || fail "the help does not name Ctrl-K B"
send Escape
wait_gone "Most used keys" || fail "Esc did not close the help"
send M-x
wait_for "Do you wish to quit Quarn?" || fail "Alt-X did not ask"
type y
wait_exit || fail "the program did not end"
[ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
echo "ok"
