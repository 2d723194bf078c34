# Helpers for the end-to-end tests: the real binary in a private tmux server.
# A test sources this file with the binary's path as its argument:
#   . "$(dirname "$0")/lib.sh" "$1"
#   e2e_start file.txt; wait_for "File"; send F10; wait_for "Do you wish"; type y
#   wait_exit; [ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
#
# Layout of the fresh temporary directory $E2E_DIR:
#   work/   the program's current directory ($E2E_WORK): files the test opens or expects
#   home/   QUARNPAD_HOME ($E2E_HOME): desktop file, dictionary, table store
#   .e2e/   the harness's own files (tmux config, exit code, terminal modes)
# Settings: E2E_TERM (default xterm-256color), E2E_COLS x E2E_ROWS (default 80 x 25),
# E2E_TIMEOUT seconds for the waits (default 10); E2E_ENV, more NAME=VALUE words for the
# program's environment.

E2E_BIN=${1:?usage: lib.sh BINARY}
case $E2E_BIN in /*) ;; *) E2E_BIN=$(cd "$(dirname "$E2E_BIN")" && pwd)/$(basename "$E2E_BIN") ;; esac
E2E_TERM=${E2E_TERM:-xterm-256color}
E2E_COLS=${E2E_COLS:-80}
E2E_ROWS=${E2E_ROWS:-25}
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_NAME=$(basename "$0" .sh)
E2E_SOCKET="qp-e2e-$$-$RANDOM"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qp-e2e.XXXXXX") || exit 1
E2E_WORK=$E2E_DIR/work
E2E_HOME=$E2E_DIR/home
E2E_EXIT=
mkdir -p "$E2E_WORK" "$E2E_HOME" "$E2E_DIR/.e2e"
if locale -a 2>/dev/null | grep -qix 'c.utf-\?8'; then export LC_ALL=C.UTF-8; fi

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# Prints the message and the screen as it is now, and ends the test as failed.
fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  if e2e_tmux has-session -t qp 2>/dev/null; then
    echo "--- screen ---" >&2
    screen >&2
    echo "--------------" >&2
  fi
  exit 1
}

# Starts the binary with ARGS in $E2E_WORK. The pane outlives the program, so that what
# it left on the terminal (the exit banner) can still be read.
e2e_start() {
  # The config holds what must be set before the first pane starts: no status row, so the
  # program gets all E2E_ROWS rows, and no escape delay of tmux's own.
  cat >"$E2E_DIR/.e2e/tmux.conf" <<CONF
set -g status off
set -s escape-time 0
set -g history-limit 0
CONF
  local script='
    stty -g >"$E2E_STATE/stty.before" 2>/dev/null
    "$E2E_BIN" "$@"
    rc=$?
    stty -g >"$E2E_STATE/stty.after" 2>/dev/null
    echo "EXIT=$rc"
    echo "$rc" >"$E2E_STATE/exit"
    sleep 600'
  e2e_session -x "$E2E_COLS" -y "$E2E_ROWS" env TERM="$E2E_TERM" QUARNPAD_HOME="$E2E_HOME" \
    E2E_BIN="$E2E_BIN" E2E_STATE="$E2E_DIR/.e2e" ${E2E_ENV:-} bash -c "$script" quarnpad "$@"
  e2e_tmux set -s escape-time 0
}

# Starts the test's session "qp" in $E2E_WORK with the harness's config, running the
# command given (after an optional -x COLS -y ROWS; 80 x 25 by default). A server
# killed by the test a moment ago may still hold the socket while it shuts down (slow
# on a loaded machine): a new session started then fails, so it is tried again.
e2e_session() {
  local cols=80 rows=25 try
  [ "${1:-}" = -x ] && { cols=$2; shift 2; }
  [ "${1:-}" = -y ] && { rows=$2; shift 2; }
  [ -e "$E2E_DIR/.e2e/tmux.conf" ] ||
    printf 'set -g status off\nset -s escape-time 0\n' >"$E2E_DIR/.e2e/tmux.conf"
  for try in 1 2 3 4 5 6 7 8 9 10; do
    e2e_tmux -f "$E2E_DIR/.e2e/tmux.conf" new-session -d -s qp -x "$cols" -y "$rows" \
      -c "$E2E_WORK" "$@" && return 0
    sleep 0.5
  done
  fail "tmux did not start"
}

# Sends tmux key names (F10 M-x C-k S-F7 Escape Enter ...), one at a time; after Escape
# it waits beyond the program's escape delay, so the next key is not read as Alt-key.
send() {
  local key
  for key in "$@"; do
    e2e_tmux send-keys -t qp "$key" || fail "send-keys $key"
    if [ "$key" = Escape ]; then sleep 0.15; else sleep 0.02; fi
  done
}

# Types literal text.
type() { e2e_tmux send-keys -t qp -l "$*" || fail "send-keys -l $*"; sleep 0.02; }
type_text() { type "$@"; }

# The screen as text, one line per row.
screen() { e2e_tmux capture-pane -p -t qp; }

# Row N of the screen, counted from 0.
row() { screen | sed -n "$(($1 + 1))p"; }

# Waits until TEXT is on the screen; false after TIMEOUT seconds.
wait_for() {
  local text=$1 timeout=${2:-$E2E_TIMEOUT} waited=0
  while ! screen | grep -qF -- "$text"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((timeout * 20)) ] && return 1
  done
  return 0
}

# Waits until TEXT has left the screen.
wait_gone() {
  local text=$1 timeout=${2:-$E2E_TIMEOUT} waited=0
  while screen | grep -qF -- "$text"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((timeout * 20)) ] && return 1
  done
  return 0
}

# Waits until the command succeeds; false after TIMEOUT seconds.
wait_until() {
  local waited=0
  until "$@"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((E2E_TIMEOUT * 20)) ] && return 1
  done
  return 0
}

# True when FILE holds exactly the bytes that printf FORMAT gives.
file_holds() { [ -f "$1" ] && [ "$(od -An -tx1 <"$1")" = "$(printf "$2" | od -An -tx1)" ]; }

# Waits until FILE holds exactly the bytes that printf FORMAT gives (a save is done).
wait_file() { wait_until file_holds "$1" "$2"; }

# Waits until row N of the screen holds TEXT.
row_holds() { row "$1" | grep -qF -- "$2"; }
wait_row() { wait_until row_holds "$1" "$2"; }

# True while the program runs.
running() { [ ! -e "$E2E_DIR/.e2e/exit" ]; }

# Waits for the program to end and puts its exit code in E2E_EXIT; false on timeout.
wait_exit() {
  local timeout=${1:-$E2E_TIMEOUT} waited=0
  while running; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((timeout * 20)) ] && return 1
  done
  E2E_EXIT=$(cat "$E2E_DIR/.e2e/exit")
  return 0
}

# Quits with F10 and Yes, and fails unless the program ends with status 0.
quit_cleanly() {
  send F10
  wait_for "Do you wish to quit" || fail "F10 did not ask"
  type y
  wait_exit || fail "the program did not end"
  [ "$E2E_EXIT" = 0 ] || fail "exit code $E2E_EXIT"
}

# True when the program left the terminal in the modes it found (after wait_exit).
terminal_restored() {
  [ -s "$E2E_DIR/.e2e/stty.before" ] && cmp -s "$E2E_DIR/.e2e/stty.before" "$E2E_DIR/.e2e/stty.after"
}
