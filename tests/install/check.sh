#!/bin/bash
# make install and make package lay out the same files; the installed program starts,
# prints its version, and a new settings directory receives the store installed beside
# it (not the build tree's); the manual page renders without a warning.
# Usage: check.sh BUILD_DIR PREFIX [lintian|sanitized]
build=${1:?usage: check.sh BUILD_DIR PREFIX}
prefix=${2:?usage: check.sh BUILD_DIR PREFIX}
package_check=${3:-lintian}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qp-install.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL [install]: $*" >&2; exit 1; }

files="bin/quarnpad share/man/man1/quarnpad.1.gz share/quarnpad/quarnpad.res
share/doc/quarnpad/README.md share/doc/quarnpad/copyright share/doc/quarnpad/changelog.Debian.gz"

# The files of make install, under DESTDIR.
root=$scratch/root
DESTDIR=$root cmake --install "$build" >"$scratch/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$scratch/install.log")"
for f in $files; do [ -f "$root$prefix/$f" ] || fail "not installed: $prefix/$f"; done
[ -x "$root$prefix/bin/quarnpad" ] || fail "the program is not executable"
cmp -s "$root$prefix/share/quarnpad/quarnpad.res" "$build/share/quarnpad/quarnpad.res" ||
  fail "the installed store differs from the built one"
version=$("$root$prefix/bin/quarnpad" --version </dev/null) || fail "--version failed"
[ "$version" = "quarnpad 1.00" ] || fail "--version printed: $version"

# The manual page, as groff and man see it.
zcat "$root$prefix/share/man/man1/quarnpad.1.gz" >"$scratch/quarnpad.1" || fail "man page not gzip"
warnings=$(groff -ww -man -Tutf8 "$scratch/quarnpad.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns: $warnings"
if command -v man >/dev/null; then
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root$prefix/share/man/man1/quarnpad.1.gz" 2>"$scratch/man.err")
  [ -s "$scratch/man.err" ] && fail "man -l warns: $(cat "$scratch/man.err")"
  for section in SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$section" <<<"$page" || fail "man page lacks $section"
  done
fi

# A new settings directory gets the store from beside the installed program: the
# installed copy is marked so that it cannot be mistaken for the build tree's.
if command -v tmux >/dev/null; then
  printf 'installed store' >"$root$prefix/share/quarnpad/quarnpad.res"
  (
    . "$here/../e2e/lib.sh" "$root$prefix/bin/quarnpad"
    E2E_HOME=$E2E_DIR/new/settings
    e2e_start
    wait_for "File" || fail "the installed program shows no menu bar"
    send M-x
    wait_for "Do you wish to quit Quarn?" || fail "Alt-X did not ask"
    type y
    wait_exit || fail "the installed program did not end"
    [ "$(cat "$E2E_HOME/quarnpad.res" 2>/dev/null)" = "installed store" ] ||
      fail "the new settings directory did not get the installed store"
  ) || exit 1
fi

# The package: the same files under /usr, with its dependencies declared.
(cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
deb=$(ls "$scratch"/package/quarnpad_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package written: $(cat "$scratch/cpack.log")"
list=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in $files; do grep -qx "./usr/$f" <<<"$list" || fail "package lacks /usr/$f: $list"; done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "libc6" <<<"$depends" || fail "Depends without libc6: $depends"
grep -q "libncursesw\|libtinfo" <<<"$depends" || fail "Depends without ncurses: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
# libhunspell is opened at the first spelling check: recommended, not depended on.
grep -q "libhunspell" <<<"$depends" && fail "Depends on libhunspell: $depends"
[[ "$recommends" =~ ^libhunspell-[0-9.]+-[0-9]+,\ hunspell-ru,\ hunspell-en-us$ ]] ||
  fail "Recommends: $recommends"
dpkg-deb -x "$deb" "$scratch/debroot" || fail "dpkg-deb -x"
[ "$("$scratch/debroot/usr/bin/quarnpad" --version </dev/null)" = "quarnpad 1.00" ] ||
  fail "the packaged program does not start"
# Debian's own check of the package: no error and no warning, pedantic notes included.
if [ "$package_check" != lintian ]; then
  echo "a sanitizer build is not packaged as shipped: lintian is skipped"
elif command -v lintian >/dev/null; then
  report=$(lintian --pedantic "$deb" 2>&1 | grep -v '^running with root privileges')
  [ -z "$report" ] || fail "lintian: $report"
else
  echo "lintian is not installed: the package's own check is skipped"
fi
echo "ok"
