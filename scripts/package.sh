#!/usr/bin/env bash
# Builds Tunebrook and its Debian package: build/tunebrook_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh "$@"
cd build
cpack --config CPackConfig.cmake
