#!/usr/bin/env bash
# Installs the Debian packages Tunebrook needs to build, run and test; skips what is there.
# --check [build folder]: after configure, fails naming every package that the CMake cache's folders or the
# programs the tests call come from but that this list does not bring in.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    python3 # the layer and link checks (found by CMake) and the engine's loopback tests
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5sql5-sqlite libqt5svg5-dev
    qtmultimedia5-dev libqt5multimedia5-plugins
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    qtwebengine5-dev
    libcurl4-openssl-dev libssl-dev openssl nlohmann-json3-dev libpsl-dev
    zlib1g-dev # the tests' huge pictures
    gzip # the tests' gzip-encoded lists
    ffmpeg yt-dlp gpgv gnupg
    xdg-utils # the desktop opener that plays videos and opens folders
    fonts-open-sans fonts-ipafont-gothic fonts-noto-cjk fonts-noto-color-emoji
    libqt5x11extras5-dev libxcb1-dev
    xvfb xauth x11-utils xdotool xclip openbox trayer imagemagick
    aria2 # the download benchmark's comparison
    stress-ng # a busy machine beside the tests, as CI's may be
    nginx # a real web server for walks by hand: feeds, lists, streams, slow page downloads
    dpkg-dev desktop-file-utils appstream # the Debian package and its test
)

# Programs the tests run by name.
test_programs=(ffmpeg ffprobe gzip yt-dlp xvfb-run Xvfb xauth openssl gpg gpgv dpkg-deb desktop-file-validate appstreamcli)

# The installed packages that the list brings in: the listed ones and, through Depends and Pre-Depends
# (what apt installs without recommends), everything they pull, virtual names resolved through Provides.
brought_in() {
    dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\t${Provides}\n' |
        awk -F'\t' -v listed="${packages[*]}" '
            function bare(name) { sub(/^[ \t]+/, "", name); sub(/[ \t(:].*$/, "", name); return name }
            $2 ~ /^ii/ {
                installed[$1] = 1
                depends[$1] = $3
                n = split($4, provided, ",")
                for (i = 1; i <= n; i++) { v = bare(provided[i]); if (v != "") providers[v] = providers[v] " " $1 }
            }
            END {
                n = split(listed, queue, " ")
                for (i = 1; i <= n; i++) seen[queue[i]] = 1
                for (head = 1; head <= n; head++) {
                    groups = split(depends[queue[head]], group, ",")
                    for (g = 1; g <= groups; g++) {
                        alternatives = split(group[g], alternative, "|")
                        for (a = 1; a <= alternatives; a++) {
                            name = bare(alternative[a])
                            if (name == "") continue
                            candidates = (name in installed) ? name : providers[name]
                            c = split(candidates, candidate, " ")
                            for (k = 1; k <= c; k++)
                                if (!(candidate[k] in seen)) { seen[candidate[k]] = 1; queue[++n] = candidate[k] }
                        }
                    }
                }
                for (name in seen) print name
            }'
}

# What to check, one "name<TAB>path" a line: the cache's folders outside the source and build trees, then the
# programs the tests call (a missing program is named on the fault output instead).
checked_paths() {
    local build="$1" source name path program
    source=$(cd "$(dirname "$0")/.." && pwd)
    while IFS='=' read -r name path; do
        [ -d "$path" ] || continue
        case "$path" in "$build"/* | "$source"/*) continue ;; esac
        printf '%s\t%s\n' "${name%%:*}" "$path"
    done < <(grep -E '^[A-Za-z0-9_]+_DIR:(PATH|FILEPATH)=' "$build/CMakeCache.txt")
    for program in "${test_programs[@]}"; do
        if path=$(command -v "$program"); then
            printf '%s\t%s\n' "$program" "$(readlink -f "$path")"
        else
            echo "$program: not found" >&3
        fi
    done
}

# "owner, owner: path" lines for the paths; one dpkg call, as each reads the whole file database. Merged /usr:
# a package may list a file under /bin or /lib, so that form is asked too.
owner_lines() {
    local paths=() path
    while IFS= read -r path; do
        paths+=("$path")
        [[ "$path" == /usr/* ]] && paths+=("${path#/usr}")
    done
    { dpkg -S "${paths[@]}" 2>/dev/null || true; } | grep -v '^diversion by'
}

# A fault line for every path none of whose owners the list brings in.
unowned() {
    awk -F'\t' -v allowed="$1" -v owners_file="$2" '
        BEGIN {
            n = split(allowed, names, "\n")
            for (i = 1; i <= n; i++) ok[names[i]] = 1
            while ((getline line < owners_file) > 0) {
                split_at = index(line, ": ")
                path = substr(line, split_at + 2)
                owners[path] = substr(line, 1, split_at - 1)
            }
        }
        {
            list = ($2 in owners) ? owners[$2] : owners[substr($2, 5)]
            if (list == "") { print $1 ": " $2 " belongs to no Debian package"; next }
            gsub(/:[a-z0-9]+/, "", list)
            c = split(list, owner, ", ")
            for (i = 1; i <= c; i++) if (owner[i] in ok) next
            print $1 ": " $2 " comes from " list ", which the package list lacks"
        }'
}

check() {
    local build="$1" paths owners faults
    if [ ! -f "$build/CMakeCache.txt" ]; then
        echo "deps.sh --check: no CMake cache in $build; configure first" >&2
        return 2
    fi
    owners=$(mktemp)
    trap 'rm -f "$owners"' RETURN
    faults=$( { paths=$(checked_paths "$build"); } 3>&1
              cut -f2 <<<"$paths" | owner_lines >"$owners"
              unowned "$(brought_in)" "$owners" <<<"$paths")
    [ -z "$faults" ] && return 0
    echo "deps.sh --check: scripts/deps.sh must list the packages named below" >&2
    echo "$faults" >&2
    return 1
}

if [ "${1:-}" = "--check" ]; then
    check "$(cd "${2:-$(dirname "$0")/../build}" && pwd)"
    exit
fi

missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
"$(dirname "$0")/fetch-deno.sh" || echo "Deno was not fetched: YouTube pages may not parse" >&2
