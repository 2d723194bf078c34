#!/bin/bash
# --text=auto: a UTF-8 file with LF line ends is edited as lines of Cyrillic, its title
# says so, and saving writes UTF-8 with LF again; without the option it stays bytes.
. "$(dirname "$0")/lib.sh" "$1"

if [ "${LC_ALL:-}" != C.UTF-8 ]; then
  echo "ok (skipped: no UTF-8 locale)"
  exit 0
fi

printf 'мир\nдом\n' >"$E2E_WORK/u.txt"
e2e_start --text=auto u.txt
wait_for "$E2E_WORK/u.txt (UTF-8, LF)" || fail "the title does not name the form"
wait_for "мир" || fail "the text is not shown as Cyrillic"
type "привет "
send F2
sleep 0.5
[ "$(cat "$E2E_WORK/u.txt")" = "$(printf 'привет мир\nдом')" ] ||
  fail "saved bytes: $(od -An -tx1 "$E2E_WORK/u.txt")"
send F10
wait_for "Do you wish to quit" || fail "F10 did not ask"
type y
wait_exit || fail "the program did not end"

e2e_tmux kill-server >/dev/null 2>&1
rm -f "$E2E_DIR/.e2e/exit" "$E2E_HOME/QUARNPAD.DSK"
e2e_start u.txt
wait_for "$E2E_WORK/u.txt" || fail "no window"
sleep 0.3
screen | grep -qF "(UTF-8" && fail "a form without the option"
quit_cleanly
echo "ok"
