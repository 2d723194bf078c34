#!/bin/bash
# After a hang-up, the next start offers the emergency copies: Open brings each text back
# in a window under its file's name, F2 writes it there and removes the copy; Delete asks
# and removes the copies; Later keeps them.
. "$(dirname "$0")/lib.sh" "$1"

program_pid() { pgrep -P "$(e2e_tmux display -p -t qp '#{pane_pid}')" -x quarnpad; }

# Opens a.txt and b.txt, types a word into each, and hangs the program up.
edit_and_hang_up() {
  e2e_start a.txt b.txt
  wait_for "b.txt" || fail "$1: no window for b.txt"
  type "bee "
  wait_for "bee " || fail "$1: typing into b.txt shows nothing"
  send F6
  wait_for "a.txt" || fail "$1: no window for a.txt"
  type "ay "
  wait_for "ay " || fail "$1: typing into a.txt shows nothing"
  kill -HUP "$(program_pid)"
  wait_exit 20 || fail "$1: the hang-up did not end the program"
  [ -f "$E2E_WORK/a.txt.SAV" ] && [ -f "$E2E_WORK/b.txt.SAV" ] || fail "$1: no copies"
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/.e2e/exit"
}

# The next start with the same files, up to the box.
start_with_box() {
  e2e_start a.txt b.txt
  wait_for "Emergency copies of unsaved texts:" || fail "$1: the next start names no copies"
  wait_for "Open" || fail "$1: the box has no Open"
  wait_for "Later" || fail "$1: the box has no Later"
  wait_for "Delete" || fail "$1: the box has no Delete"
}

printf 'first\r\n' >"$E2E_WORK/a.txt"
printf 'second\r\n' >"$E2E_WORK/b.txt"

# Open: both texts are back, under their own names.
edit_and_hang_up open
start_with_box open
type o
wait_gone "Emergency copies" || fail "open: the box stays"
wait_for "$E2E_WORK/b.txt (recovered)" || fail "open: no recovered window for b.txt"
wait_for "bee second" || fail "open: the recovered b.txt does not show its text"
send F2
wait_for "changed on disk" || fail "open: F2 did not ask about the file on disk"
type y
wait_gone "b.txt (recovered)" || fail "open: the title still says recovered after F2"
cmp -s "$E2E_WORK/b.txt" <(printf 'bee second\r\n') || fail "open: F2 did not write b.txt"
[ ! -e "$E2E_WORK/b.txt.SAV" ] || fail "open: b.txt's copy is still there after F2"
[ -e "$E2E_WORK/a.txt.SAV" ] || fail "open: a.txt's copy went before its text was saved"
for _ in 1 2 3 4; do
  screen | grep -qF "a.txt (recovered)" && break
  send F6
  sleep 0.1
done
wait_for "$E2E_WORK/a.txt (recovered)" || fail "open: no recovered window for a.txt"
wait_for "ay first" || fail "open: the recovered a.txt does not show its text"
kill -TERM "$(program_pid)"
wait_exit 20 || fail "open: the program did not end"
e2e_tmux kill-server >/dev/null 2>&1
rm -f "$E2E_WORK"/*.SAV "$E2E_DIR/.e2e/exit"
printf 'second\r\n' >"$E2E_WORK/b.txt"

# Later keeps the copies; Delete asks and removes them.
edit_and_hang_up delete
start_with_box later
type l
wait_gone "Emergency copies" || fail "later: the box stays"
[ -e "$E2E_WORK/a.txt.SAV" ] && [ -e "$E2E_WORK/b.txt.SAV" ] || fail "later: copies removed"
e2e_tmux kill-server >/dev/null 2>&1
rm -f "$E2E_DIR/.e2e/exit"
start_with_box delete
type d
wait_for "Delete the 2 emergency copies?" || fail "delete: no question"
type y
wait_gone "emergency copies" || fail "delete: the question stays"
[ ! -e "$E2E_WORK/a.txt.SAV" ] && [ ! -e "$E2E_WORK/b.txt.SAV" ] || fail "delete: copies kept"
cmp -s "$E2E_WORK/a.txt" <(printf 'first\r\n') || fail "delete: a.txt changed"
quit_cleanly
echo "ok"
