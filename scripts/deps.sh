#!/bin/sh
# Checks what the build needs and installs what is missing from Debian's
# packages when run as root; otherwise says what to install.
# Usage: deps.sh [run|test|bench|package|all]: "run" needs only the compiler and
# libraries, "test" adds GoogleTest, tmux, clang-format, clang-tidy, clang's fuzzer
# runtime and the tools the install and package checks use, "bench" Google Benchmark,
# "package" the Debian packaging tools.
profile=${1:-all}
missing=""
need() { # package, test command
  pkg=$1; shift
  if ! "$@" >/dev/null 2>&1; then missing="$missing $pkg"; fi
}
need cmake command -v cmake
need g++ command -v g++
need make command -v make
need pkg-config command -v pkg-config
need libncurses-dev pkg-config --exists ncursesw
need libhunspell-dev pkg-config --exists hunspell
# The spelling checker's basic dictionaries (the program runs without them).
need hunspell-ru test -e /usr/share/hunspell/ru_RU.dic
need hunspell-en-us test -e /usr/share/hunspell/en_US.dic
case $profile in bench | all)
  need libbenchmark-dev test -e /usr/include/benchmark/benchmark.h
  need bc command -v bc
  need nano command -v nano
  need hunspell command -v hunspell ;;  # the peer of the spelling benchmark
esac
case $profile in test | package | all)
  need dpkg-dev command -v dpkg-shlibdeps
  need file command -v file
  need lintian command -v lintian ;;
esac
case $profile in test | all)
  need libgtest-dev test -e /usr/include/gtest/gtest.h
  need groff-base command -v groff
  need man-db command -v man
  need tmux command -v tmux
  need clang-format command -v clang-format
  need clang-tidy command -v clang-tidy
  need clang command -v clang++
  need libclang-rt-14-dev sh -c 'ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' ;;
esac
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
  echo "Installing:$missing"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || exit 1
else
  echo "Missing packages:$missing"
  echo "Install them with: sudo apt-get install$missing"
  exit 1
fi
