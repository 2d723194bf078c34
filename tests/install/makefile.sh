#!/bin/bash
# The prefix that make install and make package configure, as the shell hands it
# to cmake: one argument even with a blank in it, and /usr for the package, whose
# program looks for its shipped data under the prefix it was built for; not the
# one a make install before it left in the cache.
# Usage: makefile.sh SOURCE_DIR
src=${1:?usage: makefile.sh SOURCE_DIR}
fail() { echo "FAIL [makefile]: $*" >&2; exit 1; }

# The prefix argument of the cmake configure line that `make -n TARGET ...` shows.
prefix_of() {
  local line
  line=$(make -s -n -C "$src" "$@" | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | grep -m1 'cmake -S')
  [ -n "$line" ] || fail "make -n $* shows no cmake configure line"
  eval "set -- $line"
  for arg; do
    case $arg in -DCMAKE_INSTALL_PREFIX=*) printf '%s' "${arg#-DCMAKE_INSTALL_PREFIX=}"; return ;; esac
  done
  printf '(none)'
}

got=$(prefix_of install PREFIX='/opt/quarn pad' DESTDIR=/tmp/stage)
[ "$got" = "/opt/quarn pad" ] || fail "make install PREFIX='/opt/quarn pad' configures the prefix '$got'"
got=$(prefix_of package)
[ "$got" = /usr ] || fail "make package configures the prefix '$got'"
echo "ok"
