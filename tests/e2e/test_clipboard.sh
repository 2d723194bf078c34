#!/bin/bash
# The system clipboard in a real terminal: a block copied with Ctrl-Q T reaches
# tmux's paste buffer through OSC 52 (set-clipboard on) and a stand-in xclip
# under X; Ctrl-Q P pastes what that xclip gives, converted to code page 866.
. "$(dirname "$0")/lib.sh" "$1"

tools=$E2E_DIR/tools
mkdir -p "$tools"
cat >"$tools/xclip" <<SH
#!/bin/sh
case "\$1" in
  -o) printf '«Вставка» — из X' ;;
  *) /bin/cat >"$E2E_DIR/xclip.in" ;;
esac
SH
chmod +x "$tools/xclip"
E2E_ENV="DISPLAY=:9 WAYLAND_DISPLAY= PATH=$tools:/usr/bin:/bin"

# "Привет, мир" and "вторая строка" in code page 866.
printf '\x8f\xe0\xa8\xa2\xa5\xe2, \xac\xa8\xe0\r\n\xa2\xe2\xae\xe0\xa0\xef \xe1\xe2\xe0\xae\xaa\xa0\r\nend\r\n' \
  >"$E2E_WORK/text.txt"
e2e_start text.txt
wait_for "Привет, мир" || fail "the file did not open"
e2e_tmux set -s set-clipboard on

send C-k b Down End C-k k C-q t
waited=0
until [ "$(e2e_tmux show-buffer 2>/dev/null)" = "$(printf 'Привет, мир\nвторая строка')" ]; do
  sleep 0.05
  waited=$((waited + 1))
  [ "$waited" -ge 200 ] && fail "tmux's buffer holds '$(e2e_tmux show-buffer 2>&1)'"
done
[ "$(cat "$E2E_DIR/xclip.in")" = "$(printf 'Привет, мир\nвторая строка')" ] ||
  fail "xclip was given '$(cat "$E2E_DIR/xclip.in")'"
screen | grep -q "Information\|Error" && fail "the copy showed a message"

send C-k h C-PgDn C-q p
wait_for "3 characters that code page 866 lacks were" ||
  fail "the paste did not say how many characters were replaced"
send Enter
wait_for '"Вставка" - из X' || fail "the pasted text is not in the window"
send F2
want=$(printf '\x8f\xe0\xa8\xa2\xa5\xe2, \xac\xa8\xe0\r\n\xa2\xe2\xae\xe0\xa0\xef \xe1\xe2\xe0\xae\xaa\xa0\r\nend\r\n"\x82\xe1\xe2\xa0\xa2\xaa\xa0" - \xa8\xa7 X' | od -c)
waited=0
until [ "$(od -c <"$E2E_WORK/text.txt")" = "$want" ]; do
  sleep 0.05
  waited=$((waited + 1))
  [ "$waited" -ge 200 ] && fail "saved: $(od -c <"$E2E_WORK/text.txt")"
done

quit_cleanly
echo "ok"
