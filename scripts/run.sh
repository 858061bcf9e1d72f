#!/usr/bin/env bash
# Builds Tunebrook and starts it; arguments go to the program (for example -m).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/tunebrook "$@"
