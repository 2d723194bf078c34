#!/bin/bash
# The spelling check in a real terminal: F4 offers each unknown word; Add
# stores it in quarnpad.dic in the program directory, Replace changes the
# word in the text and checks the new one, Skip All passes over it. Shift-F4
# opens the options, where Enter cancels. No basic dictionary is in use
# (QUARNPAD_DICTIONARIES empty), so every word is unknown at first.
. "$(dirname "$0")/lib.sh" "$1"
export QUARNPAD_DICTIONARIES=

# "мир слово мир" in code page 866.
printf '\254\250\340 \341\253\256\242\256 \254\250\340\r\n' >"$E2E_WORK/text.txt"
e2e_start text.txt
wait_for "мир слово мир" || fail "the file did not open"

send F4
wait_for "Check spelling:" || fail "F4 did not start the check"
wait_for "Not found in dictionary мир" || fail "the first word was not offered"
wait_for "Language: user dictionary only" || fail "the language does not say no dictionary is in use"
screen | grep -qF "▐↓▌" && fail "an arrow for suggestions shows without a dictionary"
send M-a
wait_for "Not found in dictionary слово" || fail "the second word was not offered after Add"
wait_for "╚════ 1    ═" || fail "the dictionary count does not show the added word"
send Tab
type "слова"
send M-r
wait_for "Not found in dictionary слова" || fail "the replacement was not checked next"
send M-l
wait_gone "Check spelling:" || fail "the check did not end (the last мир is known)"
wait_for "мир слова мир" || fail "the word was not replaced in the text"

dic=$E2E_HOME/quarnpad.dic
[ -f "$dic" ] || fail "the dictionary was not written"
hex=$(od -An -tx1 "$dic" | tr -d ' \n')
# Type 7000, one word, then entry 7001 with the key мир and value 0.
case $hex in
  581b000001000000*591b000003aca8e000000000*) ;;
  *) fail "unexpected dictionary bytes: $hex" ;;
esac
ls "$E2E_HOME" | grep -q '\.tmp\|~' && fail "a temporary file was left beside the dictionary"

send S-F4
wait_for "Options of spelling:" || fail "Shift-F4 did not open the options"
wait_for "[X] Skip words with numbers" || fail "the default options are not shown"
send Enter
wait_gone "Options of spelling:" || fail "Enter did not cancel the options"

send F2
wait_file "$E2E_WORK/text.txt" '\254\250\340 \341\253\256\242\240 \254\250\340\r\n' ||
  fail "saved file differs: $(od -c "$E2E_WORK/text.txt")"

quit_cleanly
echo "ok"
