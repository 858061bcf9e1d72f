#!/usr/bin/env bash
# Fetches the pinned Deno once from the npm registry into a cache folder outside the repository and unpacks
# `deno` there (<cache>/<version>/deno), where the build picks it up. The package file must match the pinned
# SHA-256, else nothing is unpacked.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=deno.pin
source "$here/deno.pin"
cache="${TUNEBROOK_DENO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tunebrook/deno}"
target="$cache/$DENO_VERSION/deno"
[ -x "$target" ] && exit 0

package="deno-linux-x64-glibc-$DENO_VERSION.tgz"
mkdir -p "$cache"
if ! echo "$DENO_SHA256  $cache/$package" | sha256sum --check --status 2>/dev/null; then
    rm -f "$cache/$package"
    if command -v npm >/dev/null; then
        npm pack --silent --pack-destination "$cache" "@deno/linux-x64-glibc@$DENO_VERSION" >/dev/null
    else
        curl -fsSL --proto =https -o "$cache/$package" \
            "https://registry.npmjs.org/@deno/linux-x64-glibc/-/linux-x64-glibc-$DENO_VERSION.tgz"
    fi
    if ! echo "$DENO_SHA256  $cache/$package" | sha256sum --check --status; then
        echo "Deno package $package does not match its pinned SHA-256; removed" >&2
        rm -f "$cache/$package"
        exit 1
    fi
fi
unpack="$(mktemp -d "$cache/unpack.XXXXXX")"
trap 'rm -rf "$unpack"' EXIT
tar -xzf "$cache/$package" -C "$unpack" package/deno
mkdir -p "$cache/$DENO_VERSION"
chmod 0755 "$unpack/package/deno"
mv -f "$unpack/package/deno" "$target"
echo "Deno $DENO_VERSION ready in $target"
