#!/bin/bash
# Where the program cannot run full screen it says why, leaves the terminal alone and
# fails: standard input not a terminal, a terminal that cannot place the cursor.
. "$(dirname "$0")/lib.sh" "$1"

for redirect in pipe null; do
  if [ $redirect = pipe ]; then
    out=$(cd "$E2E_WORK" && echo | QUARNPAD_HOME="$E2E_HOME" timeout 10 "$E2E_BIN" 2>&1)
  else
    out=$(cd "$E2E_WORK" && QUARNPAD_HOME="$E2E_HOME" timeout 10 "$E2E_BIN" </dev/null 2>&1)
  fi
  rc=$?
  [ "$rc" != 0 ] && [ "$rc" != 124 ] || fail "stdin from $redirect: exit code $rc"
  case $out in *terminal*) ;; *) fail "stdin from $redirect: no message: $out" ;; esac
  case $out in *$'\e'*) fail "stdin from $redirect: wrote control sequences" ;; esac
done

E2E_TERM=dumb e2e_start
wait_exit || fail "TERM=dumb: the program did not end"
[ "$E2E_EXIT" != 0 ] || fail "TERM=dumb: exit code 0"
wait_for "cannot place the cursor" 2 || fail "TERM=dumb: no message"
terminal_restored || fail "TERM=dumb: terminal modes changed"
echo "ok"
