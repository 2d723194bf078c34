#!/bin/bash
# A backup that cannot be put in place (another user's old .BAK in a sticky directory,
# as in /tmp) is asked about before anything is written: No leaves the file as it
# was, and asks again at the next F2 (nothing else: the file is still this text's);
# Yes saves without a backup. The program runs as an ordinary user for this.
. "$(dirname "$0")/lib.sh" "$1"

if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  echo "skipped: running the program as another user needs root and setpriv"
  exit 0
fi
user=65534  # nobody's ids; no account is needed for them
if ! setpriv --reuid=$user --regid=$user --clear-groups test -x "$E2E_BIN"; then
  echo "skipped: an ordinary user cannot run $E2E_BIN (a directory above it is closed)"
  exit 0
fi
chmod 755 "$E2E_DIR"
chmod 1777 "$E2E_WORK"
chown "$user:$user" "$E2E_HOME"
printf 'old\r\n' >"$E2E_WORK/a.txt"
chown "$user:$user" "$E2E_WORK/a.txt"
printf 'older\r\n' >"$E2E_WORK/a.BAK"  # root's

printf 'set -g status off\nset -s escape-time 0\n' >"$E2E_DIR/.e2e/tmux.conf"
e2e_session env TERM="$E2E_TERM" QUARNPAD_HOME="$E2E_HOME" bash -c \
  "setpriv --reuid=$user --regid=$user --clear-groups \"$E2E_BIN\" a.txt; echo \$? >\"$E2E_DIR/.e2e/exit\"; sleep 600"
wait_for "$E2E_WORK/a.txt" || fail "no window for a.txt"
type "new "
wait_for "new old" || fail "typing"
send F2
wait_for "Cannot make a backup of" && wait_for "a.txt. Save anyway?" ||
  fail "F2 did not ask about the backup"
type n
wait_gone "Cannot make a backup" || fail "No: the question stays"
cmp -s "$E2E_WORK/a.txt" <(printf 'old\r\n') || fail "No: a.txt was written"
send F2
wait_for "Cannot make a backup of" || fail "the second F2 did not ask about the backup"
screen | grep -q "changed" && fail "the second F2 took the file for changed on disk"
type y
wait_gone "Cannot make a backup" || fail "Yes: the question stays"
wait_gone "☼" || fail "Yes: the text was not saved"
cmp -s "$E2E_WORK/a.txt" <(printf 'new old\r\n') || fail "Yes: a.txt not saved"
cmp -s "$E2E_WORK/a.BAK" <(printf 'older\r\n') || fail "root's a.BAK changed"
[ -z "$(find "$E2E_WORK" -name '.*' -type f)" ] || fail "temporary files left"
quit_cleanly
echo "ok"
