#!/usr/bin/env bash
# Copies the Tabler icons that resources/icons/*.icons name into resources/icons/tabler/{outline,filled}/, with
# Tabler's licence, and drops the ones no map names any more. Run it after adding map lines and commit the result;
# the build renders the committed files and never fetches anything. Needs the npm client.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/npmpack.sh

version=3.56.0
icons=resources/icons
target=$icons/tabler

archive=$(npm_pack @tabler/icons "$version")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work" package/LICENSE package/icons/outline package/icons/filled

# Second field of every map line: outline/<name> or filled/<name> (own/ drawings are committed as they are).
mapfile -t wanted < <(cat "$icons"/*.icons | sed 's/#.*//' | awk 'NF >= 2 && $2 ~ /^(outline|filled)\// { print $2 }' \
    | sort -u)

missing=()
mkdir -p "$target/outline" "$target/filled"
for icon in "${wanted[@]}"; do
    if [ -f "$work/package/icons/$icon.svg" ]; then
        cp "$work/package/icons/$icon.svg" "$target/$icon.svg"
    else
        missing+=("$icon")
    fi
done
cp "$work/package/LICENSE" "$target/LICENSE"

for file in "$target"/outline/*.svg "$target"/filled/*.svg; do
    [ -e "$file" ] || continue
    icon=${file#"$target"/}
    icon=${icon%.svg}
    printf '%s\n' "${wanted[@]}" | grep -qxF "$icon" || rm "$file"
done

echo "Tabler Icons $version: ${#wanted[@]} icons in $target"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Not in Tabler Icons $version (see https://tabler.io/icons): ${missing[*]}" >&2
    exit 1
fi
