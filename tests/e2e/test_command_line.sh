#!/bin/bash
# Command-line errors: an unknown option ends with status 2, the message and the usage
# line on standard error, nothing created and the terminal untouched; after "--" a name
# that starts with "-" is a file.
. "$(dirname "$0")/lib.sh" "$1"

cd "$E2E_WORK" || fail "no work directory"
for opt in --bogus -x; do
  QUARNPAD_HOME="$E2E_HOME/none" "$E2E_BIN" "$opt" a.txt >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null
  rc=$?
  [ "$rc" = 2 ] || fail "$opt: status $rc, not 2"
  [ "$(head -1 "$E2E_DIR/err")" = "quarnpad: unknown option '$opt'" ] || fail "$opt: $(cat "$E2E_DIR/err")"
  grep -q '^usage: quarnpad' "$E2E_DIR/err" || fail "$opt: no usage line on standard error"
  [ ! -s "$E2E_DIR/out" ] || fail "$opt: standard output not empty"
  [ -z "$(ls -A "$E2E_WORK")" ] || fail "$opt: created $(ls -A "$E2E_WORK")"
  [ ! -e "$E2E_HOME/none" ] || fail "$opt: created the settings directory"
done
"$E2E_BIN" -h | grep -q '^usage: quarnpad' || fail "-h shows no usage"

# What the command line prints never drives the terminal: control bytes come escaped.
"$E2E_BIN" $'--x\e]2;PWN\a' 2>"$E2E_DIR/err" </dev/null
[ "$(head -1 "$E2E_DIR/err")" = "quarnpad: unknown option '--x\\e]2;PWN\\a'" ] ||
  fail "escaped option: $(head -1 "$E2E_DIR/err" | od -c | head -2)"
QUARNPAD_HOME=$'/tmp/\e[31mred\x9b' "$E2E_BIN" --help >"$E2E_DIR/out"
grep -qF '/tmp/\e[31mred\x9B' "$E2E_DIR/out" || fail "--help: QUARNPAD_HOME not escaped"
! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$E2E_DIR/out" "$E2E_DIR/err" ||
  fail "raw control bytes printed"

e2e_start -- -x
wait_for "$E2E_WORK/-x" || fail "-- -x: no window for the file -x"
[ -f "$E2E_WORK/-x" ] || fail "-- -x: the file -x was not created"
quit_cleanly
echo "ok"
