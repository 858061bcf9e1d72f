#!/usr/bin/env bash
# Configures and builds Tunebrook into build/ (program folder: build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ -n "${CI:-}" ] && options+=(-DTUNEBROOK_WERROR=ON)
cmake -S . -B build "${options[@]}" "$@"
cmake --build build --parallel
