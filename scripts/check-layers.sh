#!/bin/sh
# Fails when a file includes a header of a layer above its own, or curses
# outside the terminal layer. Layers, lowest first:
#   0 sys   1 tv/term   2 tv (with tv/menus, tv/dialogs, tv/objects)
#   3 editor   4 spell, convert (neither includes the other)   5 app, main.cpp
# A file under tests/<folder> is in the layer of src/<folder>; tests/support
# serves the tests of tv and above. fuzz/ and bench/ may use every layer.
# A quoted include with a folder names its layer by that folder (relative to
# src/); one without a folder is a file beside the includer.
cd "$(dirname "$0")/.." || exit 1
find src tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) -type f | sort |
  xargs grep -H '^[[:space:]]*#[[:space:]]*include' | awk '
function layer(path) {
  if (path ~ /^sys\//) return "sys"
  if (path ~ /^tv\/term\//) return "term"
  if (path ~ /^tv\//) return "tv"
  if (path ~ /^support\//) return "tv"
  if (path ~ /^(editor|spell|convert|app)\//) { split(path, p, "/"); return p[1] }
  if (path == "main.cpp") return "app"
  return ""
}
BEGIN {
  rank["sys"] = 0; rank["term"] = 1; rank["tv"] = 2; rank["editor"] = 3
  rank["spell"] = 4; rank["convert"] = 4; rank["app"] = 5; rank["top"] = 6
  bad = 0
}
{
  colon = index($0, ":")
  file = substr($0, 1, colon - 1)
  line = substr($0, colon + 1)
  if (file ~ /^(fuzz|bench)\//) own = "top"
  else { rel = file; sub(/^(src|tests)\//, "", rel); own = layer(rel) }
  if (own == "") { print file ": in no layer"; bad = 1; next }
  if (line ~ /<(ncursesw?\/)?(n?curses|term)\.h>/) {
    if (file !~ /^src\/tv\/term\//) { print file ": curses outside src/tv/term: " line; bad = 1 }
    next
  }
  if (line !~ /"/) next
  split(line, q, "\"")
  header = q[2]
  if (header !~ /\//) next
  theirs = layer(header)
  if (theirs == "") { print file ": " header " is in no layer"; bad = 1; next }
  if (rank[theirs] > rank[own] || (rank[theirs] == rank[own] && theirs != own)) {
    print file " (" own "): includes " header " (" theirs ")"
    bad = 1
  }
}
END { exit bad }'
