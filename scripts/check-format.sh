#!/bin/sh
# Fails when a C++ file that git knows is not laid out as .clang-format says.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
cd "$(dirname "$0")/.." || exit 1
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
