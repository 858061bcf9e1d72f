#!/usr/bin/env bash
# Installs the Debian packages Tunebrook needs to build, run and test; skips what is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5sql5-sqlite libqt5svg5-dev
    qtmultimedia5-dev libqt5multimedia5-plugins
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    qtwebengine5-dev
    libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
    ffmpeg yt-dlp gpgv gnupg curl
    fonts-open-sans
    libqt5x11extras5-dev
    xvfb xauth x11-utils xdotool xclip openbox trayer imagemagick
)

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
