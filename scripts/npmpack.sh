# Sourced by the fetch scripts: npm_pack <package> <version> prints the path of the packed archive, kept in a
# cache folder so a second run needs no network. The archive is moved in whole, so concurrent runs never see
# half a file.
npm_pack() {
    local package=$1 version=$2
    local cache="${XDG_CACHE_HOME:-$HOME/.cache}/tunebrook/npm"
    local name
    name="$(echo "${package#@}" | tr / -)-$version.tgz"
    if [ ! -f "$cache/$name" ]; then
        mkdir -p "$cache"
        local staging
        staging=$(mktemp -d "$cache/.pack.XXXXXX")
        (cd "$staging" && npm pack --silent "$package@$version" >/dev/null)
        mv "$staging/$name" "$cache/$name"
        rmdir "$staging"
    fi
    echo "$cache/$name"
}
