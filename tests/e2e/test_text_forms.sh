#!/bin/bash
# A UTF-8 file with LF line ends opened without an option is edited as lines of
# Cyrillic, its title says so, and saving writes UTF-8 with LF again; with --text=bytes
# it stays bytes.
. "$(dirname "$0")/lib.sh" "$1"

if [ "${LC_ALL:-}" != C.UTF-8 ]; then
  echo "ok (skipped: no UTF-8 locale)"
  exit 0
fi

printf 'мир\nдом\n' >"$E2E_WORK/u.txt"
e2e_start u.txt
wait_for "$E2E_WORK/u.txt (UTF-8, LF)" || fail "the title does not name the form"
wait_for "мир" || fail "the text is not shown as Cyrillic"
wait_for "дом" || fail "the second line is not a line of its own"
type "привет "
send F2
wait_file_content() { # file expected
  for _ in $(seq 50); do
    [ "$(cat "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_file_content "$E2E_WORK/u.txt" "$(printf 'привет мир\nдом')" ||
  fail "saved bytes: $(od -An -tx1 "$E2E_WORK/u.txt")"
send F10
wait_for "Do you wish to quit" || fail "F10 did not ask"
type y
wait_exit || fail "the program did not end"

e2e_tmux kill-server >/dev/null 2>&1
rm -f "$E2E_DIR/.e2e/exit" "$E2E_HOME/QUARNPAD.DSK"
e2e_start --text=bytes u.txt
wait_for "$E2E_WORK/u.txt" || fail "no window"
wait_for "╨┐╤А╨╕╨▓╨╡╤В" || fail "with --text=bytes the UTF-8 bytes are not shown as CP866"
screen | grep -qF "(UTF-8" && fail "a form with --text=bytes"
quit_cleanly
echo "ok"
