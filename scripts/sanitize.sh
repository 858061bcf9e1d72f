#!/usr/bin/env bash
# Builds the tree with sanitizers in a folder of its own and runs the tests there; a sanitizer report fails the test.
#
#   scripts/sanitize.sh            AddressSanitizer + UndefinedBehaviorSanitizer: the whole tree in build-asan/
#   scripts/sanitize.sh --tsan     ThreadSanitizer: the headless libraries and their tests in build-tsan/
#   options: -j N (build jobs, default 4; the tests run N-1 at a time), -R REGEX (only these tests and what they
#            need is built), -t SECONDS (each test's bound, default 1100), --no-build (run the tests of the last build)
# Each test runs under scripts/testguard.sh: in a session of its own and within its bound; what it leaves running is
# killed and named, and the run ends with the list of them.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
MODE=asan
JOBS=4
FILTER=
BUILD_FIRST=1
export TUNEBROOK_TEST_BOUND=1100
while [ $# -gt 0 ]; do
    case "$1" in
        --tsan) MODE=tsan ;;
        -j) JOBS=$2; shift ;;
        -j*) JOBS=${1#-j} ;;
        -R) FILTER=$2; shift ;;
        -t) TUNEBROOK_TEST_BOUND=$2; shift ;;
        --no-build) BUILD_FIRST=0 ;;
        *) echo "sanitize: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
TEST_JOBS=$((JOBS > 1 ? JOBS - 1 : 1))
# Keeps a shared machine usable: no new job while the load is above the cores plus two.
LOAD=$(($(nproc) + 2))

# Debug code (no inlining) so that each inline function stays the one the linker picked, as in the field's
# unoptimised builds. Warnings are not errors here: GCC warns spuriously about instrumented code; the normal
# build holds the warnings.
common=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUNEBROOK_WERROR=OFF -DTUNEBROOK_TEST_LAUNCHER="$ROOT/scripts/testguard.sh")

if [ "$MODE" = asan ]; then
    BUILD="$ROOT/build-asan"
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # detect_leaks=0: Qt's platform plugins keep their screens until exit, and Qt WebEngine's (Chromium's) parts
    # of the process keep theirs; the leak reports would be Qt's, not ours (the build's own tools run into them).
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    BUILD="$ROOT/build-tsan"
    flags="-fsanitize=thread -fno-omit-frame-pointer"
    # die_after_fork=0: the engine's child spawner starts yt-dlp and ffmpeg with clone(CLONE_VFORK) and execs at
    # once; TSan would otherwise end the child on its first call after the fork.
    export TSAN_OPTIONS="die_after_fork=0:ignore_noninstrumented_modules=1:halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/scripts/tsan.supp"
fi

link_flags=$flags
if [ "$MODE" = tsan ]; then
    # Qt's locks made visible to TSan (see the file); exported so that the engine library's calls reach it too.
    # Named after its source's hash: the link flags change with it, so the programs are linked again.
    mkdir -p "$BUILD"
    sync_object="$BUILD/tsan-qt-sync-$(sha1sum < "$ROOT/scripts/tsan-qt-sync.cpp" | cut -c1-12).o"
    g++ -std=c++17 -c -fPIC -O1 $flags $(pkg-config --cflags Qt5Core) "$ROOT/scripts/tsan-qt-sync.cpp" \
        -o "$sync_object"
    link_flags="$flags $sync_object -rdynamic"
fi

configure() {
    cmake -S "$ROOT" -B "$BUILD" "${common[@]}" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$1" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
}

if [ "$BUILD_FIRST" = 1 ]; then
    # The compiler checks link plain C programs, which the Qt shim cannot join: they run once without it.
    [ -f "$BUILD/CMakeCache.txt" ] || configure "$flags"
    configure "$link_flags"
fi

# The build targets of the tests the filter picks (a test made by tunebrook_add_test is named after its program,
# which depends on what it starts); the whole tree when no filter is given.
filtered_targets() {
    local all name
    all=$(ninja -C "$BUILD" -t targets all | sed -n 's/^\([A-Za-z0-9_]*\): .*/\1/p')
    (cd "$BUILD" && ctest -N -R "$FILTER") | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p' | while read -r name; do
        grep -qx "$name" <<<"$all" && echo "$name"
    done
}

# The tests, then what the guard found left behind or hung.
run_tests() {
    export TUNEBROOK_TEST_GUARD_LOG="$BUILD/testguard.log"
    rm -f "$TUNEBROOK_TEST_GUARD_LOG"
    local status=0
    (cd "$BUILD" && ctest --output-on-failure -j"$TEST_JOBS" "$@") || status=$?
    if [ -s "$TUNEBROOK_TEST_GUARD_LOG" ]; then
        echo "sanitize: processes that hung or were left behind (ended by the guard):"
        cat "$TUNEBROOK_TEST_GUARD_LOG"
    fi
    return "$status"
}

if [ "$MODE" = asan ]; then
    if [ "$BUILD_FIRST" = 1 ]; then
        targets=()
        [ -n "$FILTER" ] && mapfile -t targets < <(filtered_targets)
        cmake --build "$BUILD" ${targets[0]:+--target "${targets[@]}"} -- -j"$JOBS" -l"$LOAD"
    fi
    run_tests ${FILTER:+-R "$FILTER"}
    exit
fi

# The headless libraries' tests: those of these folders that need no X server (the others start the whole
# program, Qt WebEngine included, which TSan cannot follow).
tests=()
for dir in app data engine bridge wrapper manager batch; do
    while read -r name; do
        tests+=("$name")
    done < <(grep -o '^add_test([A-Za-z0-9_]* "[^"]*"' "$BUILD/tests/$dir/CTestTestfile.cmake" \
        | grep -v onxserver.sh | sed 's/^add_test(\([A-Za-z0-9_]*\) .*/\1/')
done
# The engine's tests look for Deno in the program folder, where the normal build copies it (when it is fetched).
targets=(grabhiveutil "${tests[@]}")
# (grep reads the whole list: a grep -q that stops early would fail the pipe under pipefail)
ninja -C "$BUILD" -t targets all | grep '^deno_runtime:' > /dev/null && targets+=(deno_runtime)
[ "$BUILD_FIRST" = 1 ] && cmake --build "$BUILD" --target "${targets[@]}" -- -j"$JOBS" -l"$LOAD"
selected=$(IFS='|'; echo "^(${tests[*]})\$")
run_tests -R "${FILTER:-$selected}"
