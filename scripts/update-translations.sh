#!/usr/bin/env bash
# Adds the interface's new source texts to the ten translation files (run after adding or changing tr() texts).
set -euo pipefail
cd "$(dirname "$0")/.."
folders=()
for folder in app data engine remote platform widgets shell home downloads library browser search settings account update dialogs; do
    [ -d "$folder" ] && folders+=("$folder")
done
lupdate -silent -locations none -extensions cpp,h,ui "${folders[@]}" -ts resources/ts/*.ts
