#!/usr/bin/env bash
# onxserver.sh "SERVER ARGUMENTS" COMMAND...: runs the command on a virtual X server of its own and answers its exit
# status. The server takes a free display number itself (-displayfd), so tests side by side and other programs' X
# servers on the machine never race it for one; a cookie keeps other users' clients off it.
set -euo pipefail
arguments=$1
shift

folder=$(mktemp -d)
server=""
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

export XAUTHORITY="$folder/Xauthority"
touch "$XAUTHORITY"
cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
# The server takes every cookie in its file whatever display the entry names; a client looks for its display's.
xauth -q add :0 . "$cookie"
mkfifo "$folder/display"
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp -auth "$XAUTHORITY" $arguments 3>"$folder/display" 2>"$folder/server.log" &
server=$!
# The number comes once the server accepts connections; a server that failed closes the pipe with none.
number=""
read -r number <"$folder/display" || true
if [ -z "$number" ]; then
    echo "onxserver.sh: the X server did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi
xauth -q add ":$number" . "$cookie"
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
