#!/bin/bash
# Without QUARNPAD_HOME the settings go to $XDG_CONFIG_HOME/quarnpad, else to
# ~/.config/quarnpad, created private; never beside the program file, even where the
# user could write there.
. "$(dirname "$0")/lib.sh" "$1"

mkdir -p "$E2E_DIR/bin" "$E2E_DIR/user"
cp "$E2E_BIN" "$E2E_DIR/bin/quarnpad"
E2E_BIN=$E2E_DIR/bin/quarnpad

run_and_quit() {
  e2e_start
  wait_for "File" || fail "no menu bar"
  send M-x
  wait_for "Do you wish to quit Quarn?" || fail "Alt-X did not ask"
  type y
  wait_exit || fail "the program did not end"
  e2e_tmux kill-server >/dev/null 2>&1
  rm -f "$E2E_DIR/.e2e/exit"
}

# QUARNPAD_HOME empty counts as unset.
E2E_HOME= E2E_ENV="HOME=$E2E_DIR/user XDG_CONFIG_HOME=" run_and_quit
settings=$E2E_DIR/user/.config/quarnpad
[ -f "$settings/QUARNPAD.DSK" ] || fail "no desktop file in $settings: $(ls -la "$E2E_DIR/user/.config" 2>&1)"
[ "$(stat -c %a "$settings")" = 700 ] || fail "$settings has mode $(stat -c %a "$settings")"
[ "$(ls -A "$E2E_DIR/bin")" = quarnpad ] || fail "written beside the program: $(ls -A "$E2E_DIR/bin")"

E2E_HOME= E2E_ENV="HOME=$E2E_DIR/user XDG_CONFIG_HOME=$E2E_DIR/xdg" run_and_quit
[ -f "$E2E_DIR/xdg/quarnpad/QUARNPAD.DSK" ] || fail "no desktop file under XDG_CONFIG_HOME"
[ "$(ls -A "$E2E_DIR/bin")" = quarnpad ] || fail "written beside the program: $(ls -A "$E2E_DIR/bin")"
echo "ok"
