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
# CI: warnings are errors; no debug information, which nobody reads there and which doubles the link time.
[ -n "${CI:-}" ] && options+=(-DTUNEBROOK_WERROR=ON -DTUNEBROOK_DEBUG_INFO=OFF)
cmake -S . -B build "${options[@]}" "$@"
$configure_only || cmake --build build --parallel
