#!/bin/bash
# Runs every tests/e2e/test_*.sh against BINARY, each in its own private tmux server,
# a few at a time (E2E_JOBS, default 4). Fails when any test fails.
bin=${1:?usage: run.sh BINARY}
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v tmux >/dev/null 2>&1; then
  echo "e2e: tmux is not installed; skipping the end-to-end tests (apt-get install tmux)"
  exit 0
fi
[ -x "$bin" ] || { echo "e2e: no program at $bin"; exit 1; }
case $bin in /*) ;; *) bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin") ;; esac

logs=$(mktemp -d "${TMPDIR:-/tmp}/qp-e2e-logs.XXXXXX") || exit 1
trap 'rm -rf "$logs"' EXIT
jobs_max=${E2E_JOBS:-4}
declare -A pids
for test in "$here"/test_*.sh; do
  [ -e "$test" ] || continue
  name=$(basename "$test" .sh)
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  timeout 180 bash "$test" "$bin" >"$logs/$name.log" 2>&1 &
  pids[$name]=$!
done

failed=0
for name in $(printf '%s\n' "${!pids[@]}" | sort); do
  if wait "${pids[$name]}"; then
    echo "PASS $name"
  else
    echo "FAIL $name"
    sed 's/^/    /' "$logs/$name.log"
    failed=1
  fi
done
exit $failed
