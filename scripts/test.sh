#!/usr/bin/env bash
# Builds Tunebrook and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
status=0
ctest --output-on-failure -j"$(nproc)" || status=$?
if [ "$status" != 0 ]; then
    # The failed checks once more at the very end, where a log cut short still shows them.
    echo "== failed checks"
    grep -E -A3 '^FAIL!|^QFATAL|Received signal' Testing/Temporary/LastTest.log | cut -c1-400 | tail -80 || true
fi
exit "$status"
