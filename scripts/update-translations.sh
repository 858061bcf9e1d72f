#!/usr/bin/env bash
# Adds the interface's new source texts to the translation files (run after adding or changing tr() texts) and
# drops the texts the code no longer has. Every top-level source folder is scanned, so a folder added or moved
# later is not left out. Arguments: other .ts files to write instead (the translation test writes a fresh one).
set -euo pipefail
cd "$(dirname "$0")/.."
folders=()
for folder in */; do
    folder=${folder%/}
    case "$folder" in build* | tests | bench | resources) continue ;; esac
    [ -n "$(find "$folder" -name '*.cpp' -o -name '*.h' -o -name '*.ui' | head -n 1)" ] && folders+=("$folder")
done
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(resources/ts/*.ts)
lupdate -silent -no-obsolete -locations none -extensions cpp,h,ui "${folders[@]}" -ts "${targets[@]}"
