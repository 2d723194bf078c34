#!/bin/bash
# The spelling check with the system's Russian dictionary: F4 stops only at
# the misspelt word, names the dictionary, and its first suggestion replaces
# the word. Needs hunspell-ru, which make test installs.
. "$(dirname "$0")/lib.sh" "$1"
if [ ! -e /usr/share/hunspell/ru_RU.dic ]; then
  [ -n "$QUARNPAD_REQUIRE_DICTIONARIES" ] && fail "hunspell-ru is not installed"
  echo "skipped: hunspell-ru is not installed"
  exit 0
fi
unset QUARNPAD_DICTIONARIES

printf 'Мы пишем приветт друзьям.\r\nВсе слова известны.\r\n' | iconv -f utf-8 -t cp866 >"$E2E_WORK/text.txt"
e2e_start text.txt
wait_for "Мы пишем приветт друзьям." || fail "the file did not open"

send F4
wait_for "Check spelling:" || fail "F4 did not start the check"
wait_for "Not found in dictionary приветт" || fail "the check did not stop at the misspelt word"
wait_for "Language: Russian" || fail "the language does not name the dictionary"
wait_for "▐↓▌" || fail "no arrow for the suggestions"
send Tab Down
wait_for "привет " || fail "the suggestions did not drop down"
send Enter
wait_for "Not found in dictionary привет " || fail "the first suggestion did not go into the field"
send M-r
wait_gone "Check spelling:" || fail "the check stopped again after the replacement"
wait_for "Мы пишем привет друзьям." || fail "the suggestion was not put into the text"

send F2
printf 'Мы пишем привет друзьям.\r\nВсе слова известны.\r\n' | iconv -f utf-8 -t cp866 \
  >"$E2E_DIR/expected.txt"
wait_until cmp -s "$E2E_WORK/text.txt" "$E2E_DIR/expected.txt" ||
  fail "saved file differs: $(od -c "$E2E_WORK/text.txt")"
[ -e "$E2E_HOME/quarnpad.dic" ] && fail "a dictionary was written though no word was added"

quit_cleanly
echo "ok"
