#!/usr/bin/env bash
# Configures and builds Tunebrook into build/ (program folder: build/bin). --configure: configure only.
set -euo pipefail
cd "$(dirname "$0")/.."
configure_only=false
if [ "${1:-}" = "--configure" ]; then
    configure_only=true
    shift
fi
scripts/deps.sh
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ -n "${CI:-}" ] && options+=(-DTUNEBROOK_WERROR=ON)
cmake -S . -B build "${options[@]}" "$@"
$configure_only || cmake --build build --parallel
