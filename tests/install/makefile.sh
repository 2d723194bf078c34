#!/bin/bash
# The prefix that make install and make package configure, as the shell hands it
# to cmake: one argument even with a blank in it, and /usr for the package, whose
# program looks for its shipped data under the prefix it was built for; not the
# one a make install before it left in the cache.
# Usage: makefile.sh SOURCE_DIR
src=${1:?usage: makefile.sh SOURCE_DIR}
fail() { echo "FAIL [makefile]: $*" >&2; exit 1; }

# The cmake configure lines that `make -n TARGET ...` shows, one a line.
configure_lines() {
  make -s -n -C "$src" "$@" | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | grep 'cmake -S'
}

# The value of the -D option NAME on the first configure line of `make -n TARGET ...`.
option_of() {
  local name=$1 line
  shift
  line=$(configure_lines "$@" | head -n 1)
  [ -n "$line" ] || fail "make -n $* shows no cmake configure line"
  eval "set -- $line"
  for arg; do
    case $arg in -D$name=*) printf '%s' "${arg#-D$name=}"; return ;; esac
  done
  printf '(none)'
}
prefix_of() { option_of CMAKE_INSTALL_PREFIX "$@"; }

got=$(prefix_of install PREFIX='/opt/quarn pad' DESTDIR=/tmp/stage)
[ "$got" = "/opt/quarn pad" ] || fail "make install PREFIX='/opt/quarn pad' configures the prefix '$got'"
got=$(prefix_of package)
[ "$got" = /usr ] || fail "make package configures the prefix '$got'"

# Warnings are errors in the test builds only; the others switch it off, whatever a
# make test before them left in the cache.
for target in run install package; do
  got=$(option_of QUARNPAD_WERROR "$target")
  [ "$got" = OFF ] || fail "make $target configures QUARNPAD_WERROR=$got"
done
lines=$(configure_lines test)
[ "$(grep -c . <<<"$lines")" -ge 2 ] || fail "make -n test shows fewer than two configure lines"
if grep -v -- '-DQUARNPAD_WERROR=ON' <<<"$lines" | grep -q .; then
  fail "make test configures a build without QUARNPAD_WERROR=ON"
fi
echo "ok"
