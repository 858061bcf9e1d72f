#!/usr/bin/env bash
# testguard.sh NAME COMMAND...: a test's command in a session of its own, bounded in time (TUNEBROOK_TEST_BOUND
# seconds, 1100 unless set: inside CTest's limit, so this script still reports). Every process the test started
# carries a mark in its environment; whatever of them still runs once the test ended (or was ended at its bound) is
# named on stderr and in TUNEBROOK_TEST_GUARD_LOG (when set), then killed, so that a whole run finishes and says
# what hung. The test's exit status is kept; a test ended at its bound fails.
set -uo pipefail
name=$1
shift
bound=${TUNEBROOK_TEST_BOUND:-1100}
marker="$name.$$.$RANDOM"

# The processes carrying this test's mark, or in its session (one that cleared its environment).
leftovers() {
    local entry stat sid
    for entry in /proc/[0-9]*; do
        stat=$(cat "$entry/stat" 2>/dev/null) || continue
        # After the command's name: state, parent, group, session.
        read -r _ _ _ sid _ <<<"${stat##*) }"
        if [ "$sid" = "$session" ] || grep -qzx "TUNEBROOK_TEST_GUARD=$marker" "$entry/environ" 2>/dev/null; then
            echo "${entry#/proc/}"
        fi
    done
}

report() {
    local pids=("$@") pid
    {
        echo "testguard: $name: $message (${#pids[@]} processes):"
        for pid in "${pids[@]}"; do
            echo "  $pid $(ps -o stat=,nlwp= -p "$pid" 2>/dev/null) $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | cut -c1-200)"
        done
    } | tee -a "${TUNEBROOK_TEST_GUARD_LOG:-/dev/null}" >&2
}

endLeftovers() {
    local pids
    mapfile -t pids < <(leftovers)
    [ ${#pids[@]} -eq 0 ] && return
    report "${pids[@]}"
    kill -KILL "${pids[@]}" 2>/dev/null
}

session=
# Ended from outside (CTest's own limit, an interrupted run): the test's processes go with this script.
trap 'message="interrupted; its processes were"; [ -n "$session" ] && endLeftovers; exit 143' TERM INT HUP
TUNEBROOK_TEST_GUARD=$marker setsid "$@" &
session=$!
SECONDS=0
status=
while [ -z "$status" ]; do
    # Waits a second at most, then looks at the clock; a test that ended gives its status.
    if ! kill -0 "$session" 2>/dev/null || [ "$(ps -o stat= -p "$session" | cut -c1)" = Z ]; then
        wait "$session"
        status=$?
    elif [ "$SECONDS" -ge "$bound" ]; then
        message="did not end within $bound s; its processes were"
        endLeftovers
        wait "$session"
        status=124
    else
        sleep 1
    fi
done
# A helper may take a moment to follow its parent out.
for _ in 1 2 3 4 5; do
    [ -z "$(leftovers)" ] && break
    sleep 1
done
message="ended; still running after it and killed"
endLeftovers
exit "$status"
