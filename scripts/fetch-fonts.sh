#!/usr/bin/env bash
# Copies the eighteen Poppins faces (SIL Open Font License 1.1) from the npm package @expo-google-fonts/poppins
# into resources/font/ under the names the program loads (Poppins-Regular.ttf, Poppins-BoldItalic.ttf, ...),
# with the licence text. Every face must match resources/font/SHA256SUMS, or nothing is copied.
# The build uses the committed files and never fetches anything. Needs the npm client.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/npmpack.sh

version=0.4.1
fonts=resources/font

archive=$(npm_pack @expo-google-fonts/poppins "$version")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work"
mkdir "$work/faces"

# The package keeps a face as <weight><Style>[_Italic]/Poppins_<weight><Style>[_Italic].ttf.
for folder in "$work"/package/[1-9]00*/; do
    face=$(basename "$folder")
    style=${face:3}
    case $style in
        Regular_Italic) style=Italic ;;
        *_Italic) style=${style%_Italic}Italic ;;
    esac
    cp "$folder/Poppins_$face.ttf" "$work/faces/Poppins-$style.ttf"
done

expected=$(grep -c '\.ttf$' "$fonts/SHA256SUMS")
found=$(find "$work/faces" -name '*.ttf' | wc -l)
if [ "$found" -ne "$expected" ]; then
    echo "@expo-google-fonts/poppins $version has $found faces, $fonts/SHA256SUMS lists $expected" >&2
    exit 1
fi
(cd "$work/faces" && sha256sum --check --quiet "$OLDPWD/$fonts/SHA256SUMS")

cp "$work"/faces/*.ttf "$fonts/"
cp "$work/package/LICENSE_FONT" "$fonts/OFL.txt"
echo "Poppins ($version): $found faces in $fonts"
