#!/bin/bash
# Auto wrap (on by default) never drops a typed character: a key at the end of a line of
# one word longer than the margin is kept, the line unbroken, and saved with the text.
. "$(dirname "$0")/lib.sh" "$1"

long=$(printf 'x%.0s' $(seq 100))
printf '%s' "$long" >"$E2E_WORK/long.txt"
e2e_start long.txt
wait_for " 1:1 " || fail "no indicator at 1:1"
send End
wait_for " 1:101 " || fail "End did not reach the end of the line"
type "y"
wait_for " 1:102 " || fail "the typed character was not kept"
send F2
waited=0
until [ "$(cat "$E2E_WORK/long.txt")" = "${long}y" ]; do
  sleep 0.05
  waited=$((waited + 1))
  [ "$waited" -ge 200 ] && fail "saved file: $(cat "$E2E_WORK/long.txt")"
done

quit_cleanly
echo "ok"
