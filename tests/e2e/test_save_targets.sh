#!/bin/bash
# Targets that are not plain files, and files others change: a FIFO as the desktop file
# and as a command-line file never holds the program (the screen comes up, keys work);
# a file another program changed is asked about at F2, and No keeps that program's text.
. "$(dirname "$0")/lib.sh" "$1"

restart() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/.e2e/exit"
  e2e_start "$@"
}
quit_without_saving() {
  send F10
  wait_for "Do you wish to quit" || fail "$1: F10 did not ask"
  type y
  if wait_for "modified. Save?" 2; then type n; fi
  wait_exit || fail "$1: the program did not end"
  [ "$E2E_EXIT" = 0 ] || fail "$1: exit code $E2E_EXIT"
}

# A FIFO as the desktop file: nothing to restore, nothing shown, and leaving does not wait
# for a reader nor put a file in its place.
mkfifo "$E2E_HOME/QUARNPAD.DSK"
printf 'text\r\n' >"$E2E_WORK/a.txt"
e2e_start a.txt
wait_for "text" || fail "desktop FIFO: the screen did not come up"
type "typed "
wait_for "typed text" || fail "desktop FIFO: keys do not work"
send F10
wait_for "Do you wish to quit" || fail "desktop FIFO: F10 did not ask"
type y
# Nobody reads the FIFO: the desktop cannot be saved, which is said as for any failure.
wait_for "Could not create QUARNPAD.DSK." || fail "desktop FIFO: no message for the failed save"
send Enter
wait_for "modified. Save?" || fail "desktop FIFO: the text was not asked about"
type n
wait_exit || fail "desktop FIFO: the program did not end"
[ "$E2E_EXIT" = 0 ] || fail "desktop FIFO: exit code $E2E_EXIT"
[ -p "$E2E_HOME/QUARNPAD.DSK" ] || fail "desktop FIFO: replaced by a file"
rm -f "$E2E_HOME/QUARNPAD.DSK"

# A FIFO on the command line opens as an empty text.
mkfifo "$E2E_WORK/pipe"
restart pipe
wait_for "$E2E_WORK/pipe" || fail "command-line FIFO: no window"
type "into the pipe"
wait_for "into the pipe" || fail "command-line FIFO: keys do not work"
send F2
wait_for "Error creating file" || fail "command-line FIFO: a save without a reader did not fail"
send Enter
wait_gone "Error creating file" || fail "command-line FIFO: the error box stays"
quit_without_saving "command-line FIFO"
[ -p "$E2E_WORK/pipe" ] || fail "command-line FIFO: replaced by a file"

# Another program changes the file: F2 asks; No leaves its text, Yes saves.
printf 'mine\r\n' >"$E2E_WORK/b.txt"
restart b.txt
wait_for "mine" || fail "changed: b.txt not shown"
type "new "
wait_for "new mine" || fail "changed: the typed text is not shown"
printf 'theirs\r\n' >"$E2E_WORK/b.txt"
send F2
wait_for "changed on disk. Overwrite it?" || fail "changed: F2 did not ask"
type n
wait_gone "changed on disk" || fail "changed: the question stays"
cmp -s "$E2E_WORK/b.txt" <(printf 'theirs\r\n') || fail "changed: No did not keep the other text"
send F2
wait_for "changed on disk. Overwrite" || fail "changed: the second F2 did not ask"
type y
wait_file "$E2E_WORK/b.txt" 'new mine\r\n' || fail "changed: Yes did not save"
quit_without_saving "changed"
echo "ok"
