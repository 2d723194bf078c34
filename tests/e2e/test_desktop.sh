#!/bin/bash
# The desktop file: leaving the program saves the windows, the next start brings them
# back behind the command-line files, "Save configuration" writes it, a damaged signature
# is reported; a saved palette file is 129 bytes.
. "$(dirname "$0")/lib.sh" "$1"

desk=$E2E_HOME/QUARNPAD.DSK
restart() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/.e2e/exit"
  e2e_start "$@"
}
quit() {
  send F10
  wait_for "Do you wish to quit Quarn?" || fail "F10 did not ask"
  type y
  wait_exit || fail "the program did not end"
  [ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
}

for f in one two three four; do echo "text of $f" >"$E2E_WORK/$f"; done
e2e_start one two three
wait_for "text of three" || fail "the last file is not in front"
quit
[ -s "$desk" ] || fail "leaving did not write the desktop file"
head -c 22 "$desk" | cmp -s - <(printf 'Quarnpad Desktop File\032') || fail "no signature"

restart four
wait_for "text of four" || fail "the command-line file is not in front"
send F6
wait_for "text of three" || fail "the restored windows lost their order (after four)"
send F6
wait_for "text of two" || fail "the restored windows lost their order (after three)"

# Options, "Save configuration": the second line from the bottom of the menu.
rm -f "$desk"
send M-o End Up Enter
wait_until test -s "$desk" || fail "Save configuration did not write the file"

# A palette file, through the Options menu.
send M-o
wait_for "Sa" || fail "no Options menu"
type v
wait_for "Save palette as" || fail "no Save palette dialog"
type mine
send Enter
wait_gone "Save palette as" || fail "the dialog stayed"
[ "$(stat -c %s "$E2E_HOME/mine.PAL" 2>/dev/null)" = 129 ] || fail "palette file not 129 bytes"
quit

printf 'X' | dd of="$desk" bs=1 seek=3 conv=notrunc 2>/dev/null
restart
wait_for "Error: Invalid Desktop file." || fail "a damaged signature was not reported"
send Enter
wait_gone "Invalid Desktop" || fail "the message stayed"
screen | grep -q "text of" && fail "a window came back from a damaged file"
send F10
wait_for "Do you wish to quit Quarn?" || fail "the restored options were used"
echo "ok"
