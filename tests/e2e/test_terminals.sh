#!/bin/bash
# Every terminal type of the supported set shows the same cells (characters, colours,
# bold and reverse) as recorded in screens/: a text with every code page 866 glyph,
# typing, an open menu and a dialog with its shadow. The screens are compared as cells,
# so that two ways of sending one screen compare equal.
# E2E_RECORD=1 writes the screens anew instead of comparing.
export TMPDIR=/tmp  # the title holds the path: the same length in every run
. "$(dirname "$0")/lib.sh" "$1"
here=$(cd "$(dirname "$0")" && pwd)

# Every byte but the line breaks, 32 to a line.
glyphs() {
  local b line=
  for b in $(seq 1 255); do
    [ "$b" = 10 ] || [ "$b" = 13 ] && continue
    line+=$(printf "\\\\x%02x" "$b")
    if [ $((b % 32)) = 31 ]; then printf "$line\r\n"; line=; fi
  done
  printf "$line\r\n"
}

# The screen as cells, the clock and the free memory masked, the run's directory named
# the same in every run.
cells() {
  e2e_tmux capture-pane -p -e -N -t qp | sed "s|qp-e2e\.[A-Za-z0-9]\{6\}|qp-e2e.XXXXXX|g" |
    "$here/cells.pl" "$E2E_COLS" 0:70 "$((E2E_ROWS - 1)):60"
}

check() { # name
  local file="$here/screens/$E2E_TERM.$1"
  if [ "${E2E_RECORD:-}" = 1 ]; then
    cells >"$file"
  else
    cells | diff -u "$file" - >"$E2E_DIR/.e2e/diff" ||
      fail "$E2E_TERM, $1: the screen differs: $(head -40 "$E2E_DIR/.e2e/diff")"
  fi
}

glyphs >"$E2E_WORK/glyphs.txt"
for term in xterm-256color tmux-256color screen linux vt100; do
  if ! infocmp "$term" >/dev/null 2>&1; then
    echo "skipped $term: no terminfo entry (apt-get install ncurses-term)"
    continue
  fi
  E2E_TERM=$term
  rm -rf "${E2E_HOME:?}"/* "$E2E_WORK"/*.BAK "$E2E_WORK"/*.SAV
  e2e_start glyphs.txt
  wait_for " 1:1 " || fail "$term: no window"
  type "Привет, мир"
  wait_for " 1:12 " || fail "$term: the typed text is not shown"
  check text
  send F9
  send Down
  wait_for "Change dir" || fail "$term: no File menu"
  check menu
  send Escape Escape
  wait_gone "Change dir" || fail "$term: the menu stays"
  send F7
  wait_for "Text to find" || fail "$term: no Find dialog"
  check dialog
  send Escape
  wait_gone "Text to find" || fail "$term: the dialog stays"
  send F10
  wait_for "Do you wish to quit" || fail "$term: F10 did not ask"
  type y
  wait_for "modified. Save?" || fail "$term: no question about the text"
  type n
  wait_exit || fail "$term: the program did not end"
  e2e_tmux kill-server
  rm -f "$E2E_DIR/.e2e/exit"
done
echo "ok"
