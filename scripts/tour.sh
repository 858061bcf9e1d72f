#!/usr/bin/env bash
# The tour: builds Tunebrook, starts the demo site and the real program on a throw-away home under a virtual X
# server, walks the road a user takes (clipboard with xclip, keys and clicks with xdotool), and writes one picture
# per page into build/tour/ with an index.html. A step that fails ends the tour with its name.
#
#   scripts/tour.sh             build, walk the road, take the pictures
#   scripts/tour.sh --e2e       the same road without pictures (the CTest test "e2e" runs this with --no-build)
#   scripts/tour.sh --readme    the tour, then the README's pictures in docs/pictures/ refreshed from it
#   options: --no-build, --build-dir DIR, --keep (keep the home and the logs),
#            --screen WxH --dpi N (another virtual screen: the steps' points are the pages' own, scaled by N/96),
#            --language CODE (the interface in that language, e.g. de or ja; pictures in build/tour-CODE/),
#            --steps NAME,NAME (only "start" and these steps; the others are left out, not pending)
#
# Adding a step: write a function step_<name> below (drive the program with the helpers, check what it shows,
# call `shot` for its picture) and switch its row in STEPS from "pending" to "on". Pending rows are listed in
# index.html as "not built yet" and reported as pending by the e2e run.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
MODE=tour
BUILD_FIRST=1
KEEP=0
README_PICTURES=0
SCREEN_SIZE=1280x800
DPI=96
LANGUAGE=""
ONLY_STEPS=""
while [ $# -gt 0 ]; do
    case "$1" in
        --e2e) MODE=e2e ;;
        --no-build) BUILD_FIRST=0 ;;
        --build-dir) BUILD=$(cd "$2" && pwd); shift ;;
        --keep) KEEP=1 ;;
        --readme) README_PICTURES=1 ;;
        --screen) SCREEN_SIZE=$2; shift ;;
        --dpi) DPI=$2; shift ;;
        --language) LANGUAGE=$2; shift ;;
        --steps) ONLY_STEPS=$2; shift ;;
        *) echo "tour: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

# The window size the pages are drawn for, and the virtual screen around it.
WINDOW_W=1024
WINDOW_H=660
SCREEN="${SCREEN_SIZE}x24"

# name | status (on or pending) | caption
STEPS=(
    "start|on|Tunebrook starts against the demo site"
    "home|on|Home page with the search box and its sources"
    "how-to-guide|on|The home page's \"How to Download?\": the guide to searching and downloading"
    "shell-pages|on|Navigation column: the Search, Browse (its guide, then the page itself), Downloading and Downloaded pages"
    "option-menu|on|The option menu and its languages"
    "search|on|The demo playlist's link searched from the title bar: the result page with the list's header"
    "one-click-tip|on|The first results: the tip on one-click downloads in the format and quality of the settings"
    "results-list|on|The playlist's results as a list, scrolled down"
    "formats|on|A result's formats opened"
    "download-two|on|Two results downloading: their rows, then the Downloading page with its one-time question about the download folder"
    "bulk-header|on|The playlist's result page in bulk mode: the bulk-download header"
    "results-grid|on|The demo site's photo feed as a grid of photos and clips, then in bulk mode with the grid header"
    "search-single|on|A single song's link searched: one row with its formats open"
    "search-signin|on|A members-only link searched: the result page asks for the sign-in"
    "search-noresult|on|A link with nothing behind it searched: the no-result panel"
    "archive-noresult|on|Archive chosen on Home and a word it does not know searched: the no-result panel"
    "archive-failed|on|Archive searches that fail: the server's error 500, then a server that never answers: the error panel with Retry"
    "archive-busy|on|An Archive search the site answers 429: \"The site is busy.\" with Retry, never \"No results\""
    "archive-busy-next-page|on|Archive's second page answered 429 while the wheel turns at the list's end: the foot says so with Retry, and the page is asked once a turn"
    "archive-download|on|Archive chosen on Home, a song searched and its first result downloaded in one click: the file decodes"
    "queue|on|A short demo list downloaded one at a time: the Downloading page with a failed, a downloading and a waiting row"
    "paste-offer|on|A demo playlist link on the clipboard: the clipboard offer"
    "paste-escape|on|The paste dialog opened and closed with Escape, as its cross closes it: nothing is downloaded"
    "paste-dialog|on|The paste dialog for the demo playlist"
    "library-all|on|Library: All"
    "library-music|on|Library: Music"
    "play|on|Playing a song: the player bar"
    "play-queue|on|The player's queue panel and the volume pop-up"
    "player-restored|on|The song paused, the program quit and started again: the player bar shows the restored song paused at its place"
    "paste-question|on|A clip inside the demo playlist pasted: the playlist question"
    "paste-missing|on|A direct link to a missing file pasted: its queue row shows the server's 404 within seconds"
    "paste-tagged|on|A direct link to a tagged MP3 pasted: the library files it under the title its tags carry"
    "suggestions|on|The title bar's search box after a search: past searches under it"
    "browser|on|The built-in browser: three demo tabs, and the Fast Download tip"
    "parse-panel|on|Fast Download on a demo video page: the parse panel with its qualities"
    "signin|on|A members-only page: the demo sign-in page in a tab, the panel waiting for it, then the panel filled"
    "login|on|Account windows: log-in, its error line, sign-up, forgotten password, default password, the account card and change password"
    "settings|on|Settings tabs"
    "about|on|About, from the option menu"
    "exit-reminder|on|The exit reminder when the main window is closed"
    "help|on|Help Center from the option menu: the maker's help page in the main area"
    "framed-window|on|A tile of the maker's home content asks for a framed window: the page in a movable frame"
    "full-frame|on|A tile of the maker's home content opens a page over the whole content frame"
    "clear-data|on|Settings, General, the cache line: the clear-data window"
    "update-check|on|Check for Updates: the check window, then \"You're up to date!\""
    "update-offer|on|A newer version: the offer, then the installer window downloading and ready to install"
    "update-forced|on|A version that must be installed: the forced offer, its download, and the download failed"
    "service-notice|on|The service notice after log-in: downloads disrupted, and at the next start working again"
    "busy-home|on|Every service answers 429 with Retry-After: 60: the home page says the server is busy, with Retry, and no service asks again within the minute"
    "update-failed|on|Check for Updates with the services down: the failure dialog"
    "offline-home|on|Home page with the services down: network error with Retry"
    "help-offline|on|Help Center with the services down: network error with Retry"
    "restart-midway|on|A slow download ended by kill -9 and the program started again: its row shows its bytes, total and percent, paused"
    "club-signed-out|on|The members' club's video pasted before signing in: its row says a sign-in is needed"
    "club-download|on|Signed in on the members' club's page in Browse: its members page pasted downloads the video with the club's cookie"
    "dubbed-stream|on|A dubbed HLS stream pasted with its German sound and English subtitles: both arrive"
)

# ---------------------------------------------------------------------------------------------------------------
# A virtual X server for everything below (the tour runs itself again inside xvfb-run).
if [ -z "${TOUR_IN_XVFB:-}" ]; then
    if [ "$BUILD_FIRST" = 1 ]; then
        "$ROOT/scripts/deps.sh"
        [ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
        cmake --build "$BUILD" --target tunebrook tunebrook-demosite tunebrook-tour-login
    fi
    args=(--no-build --build-dir "$BUILD")
    [ "$MODE" = e2e ] && args+=(--e2e)
    [ "$KEEP" = 1 ] && args+=(--keep)
    [ "$README_PICTURES" = 1 ] && args+=(--readme)
    [ -n "$LANGUAGE" ] && args+=(--language "$LANGUAGE")
    [ -n "$ONLY_STEPS" ] && args+=(--steps "$ONLY_STEPS")
    args+=(--screen "$SCREEN_SIZE" --dpi "$DPI")
    TOUR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $SCREEN -dpi $DPI" "$0" "${args[@]}"
fi

PROGRAM="$BUILD/bin/tunebrook"
DEMOSITE="$BUILD/tests/tunebrook-demosite"
MEDIA="$BUILD/demosite-media"
OUT="$BUILD/tour${LANGUAGE:+-$LANGUAGE}"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tunebrook-tour.XXXXXX")
# Without a session bus the program's first D-Bus call would start one for the X server (a forked helper); a bus
# address where nothing listens fails at once instead, as on a desktop without one.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$WORK/no-session-bus}
SITE_PID=""
PROGRAM_PID=""
CURRENT_STEP=""
SHOTS=()   # "name|file|caption" of every picture taken

for tool in "$PROGRAM" "$DEMOSITE"; do
    [ -x "$tool" ] || { echo "tour: $tool is missing; build first" >&2; exit 1; }
done

log() { echo "tour: $*"; }

# A loaded machine (CI, a busy laptop) reaches a state many times later than an idle one: a wait for a state the
# program reaches by itself gets this many times the seconds it names. It costs nothing when things go right.
PATIENCE=${TOUR_PATIENCE:-4}
# ticks SECONDS [PER_SECOND]: the turns of a wait of that many idle seconds, PER_SECOND turns a second (10).
ticks() { seq $(($1 * PATIENCE * ${2:-10})); }

fail() {
    echo "tour: step \"$CURRENT_STEP\" failed: $*" >&2
    [ -f "$WORK/program.log" ] && { echo "--- last lines of the program's log:" >&2; tail -n 20 "$WORK/program.log" >&2; }
    exit 1
}

# stop_process PID: SIGTERM, SIGKILL when it is still there after 20 s; returns its exit status.
stop_process() {
    local pid=$1 status=0
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || status=$?
    return "$status"
}

# stop_program: the program quits on SIGTERM as on a log-out. A quit that ends in a signal (a crash, or the SIGKILL
# of one that hung) or leaves a crash dump fails the step, with the dump's frames in the log.
stop_program() {
    local status=0 dump
    stop_process "$PROGRAM_PID" || status=$?
    PROGRAM_PID=""
    for dump in "$WORK"/*.dmp; do
        [ -f "$dump" ] || continue
        { echo "--- crash dump $dump:"; cat "$dump"; } >&2
        fail "the program crashed on its quit (exit status $status)"
    done
    [ "$status" = 0 ] || fail "the program's quit ended with exit status $status"
}

cleanup() {
    stop_process "$PROGRAM_PID" || true
    stop_process "$SITE_PID" || true
    if [ "$KEEP" = 1 ]; then log "home and logs kept in $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

# ---------------------------------------------------------------------------------------------------------------
# Helpers for the steps.

# start_site up|down [OPTION...]: the demo site with the maker's services up or down; prepares $WORK/home for the program.
start_site() {
    stop_process "$SITE_PID" || true
    rm -f "$WORK/site.out"
    "$DEMOSITE" --services="$1" "${@:2}" --cache="$MEDIA" --home="$WORK/home" >"$WORK/site.out" 2>"$WORK/site.log" &
    SITE_PID=$!
    # The first start makes the media, which takes a while.
    for _ in $(seq 1800); do
        [ "$(wc -l <"$WORK/site.out")" -ge 2 ] && break
        kill -0 "$SITE_PID" 2>/dev/null || fail "the demo site did not start: $(cat "$WORK/site.log")"
        sleep 0.1
    done
    SITE_URL=$(sed -n 1p "$WORK/site.out")
    SERVICES_URL=$(sed -n 2p "$WORK/site.out")
    [ -n "$SERVICES_URL" ] || fail "the demo site did not print its addresses"
    log "demo site $SITE_URL, services $SERVICES_URL ($1)"
}

# start_program: the real program on the prepared home, with the demo site's addresses and engine switches.
start_program() {
    stop_program
    local environment=()
    mapfile -t environment <"$WORK/home/program.env"
    if [ -n "$LANGUAGE" ]; then
        mkdir -p "$WORK/home/.local/share/tunebrook/storage"
        printf '%s' "$LANGUAGE" >"$WORK/home/.local/share/tunebrook/storage/.lan"
    fi
    # Without a sound card the automatic sink falls back to one that keeps time (a bare fakesink plays a song in
    # milliseconds).
    # In the work folder, where a crash leaves its dump.
    (cd "$WORK" && exec env "${environment[@]}" QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1 \
        QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu QT_GSTREAMER_PLAYBIN_AUDIOSINK=autoaudiosink \
        "$PROGRAM") >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
}

# shown TEXT [CONTEXT]: the interface text as the program shows it in the tour's language (the first finished
# translation of that source text, in that translation context when given), else as given.
shown() {
    [ -n "$LANGUAGE" ] || { echo "$1"; return; }
    python3 - "$ROOT/resources/ts/$LANGUAGE.ts" "$1" "${2:-}" <<'PY'
import sys, xml.etree.ElementTree as ET
path, text, wanted = sys.argv[1:4]
for context in ET.parse(path).getroot().iter('context'):
    if wanted and context.findtext('name') != wanted:
        continue
    for message in context.iter('message'):
        translation = message.find('translation')
        if message.findtext('source') == text and translation.get('type') is None and translation.text:
            print(translation.text)
            sys.exit()
print(text)
PY
}

# title_pattern TEXT [CONTEXT]: the window-name pattern that matches exactly that shown title (its "?" and the
# like taken literally).
title_pattern() {
    printf '^%s$' "$(shown "$1" "${2:-}" | sed 's/[][\\.^$*+?(){}|]/\\&/g')"
}

# visible_window TITLE: whether a window with this interface title (in the tour's language) is on screen.
visible_window() {
    xdotool search --onlyvisible --name "$(title_pattern "$1")" >/dev/null 2>&1
}

# wait_window TITLE [seconds] [CONTEXT]: prints the id of the visible window with this exact interface title (in
# the tour's language, translated in CONTEXT when the title's words differ by window).
wait_window() {
    local pattern seconds=${2:-30} id
    pattern=$(title_pattern "$1" "${3:-}")
    for _ in $(ticks "$seconds"); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    fail "no window \"$pattern\" within $seconds s"
}

# wait_log TEXT [seconds]: waits until the program's log holds TEXT.
wait_log() {
    local text=$1 seconds=${2:-10}
    for _ in $(ticks "$seconds"); do
        grep -qF -- "$text" "$WORK/program.log" && return 0
        sleep 0.1
    done
    fail "the program's log never said \"$text\""
}

# on_screen N / in_pages N: a length of the pages (drawn at 96 dpi) on the screen, and back.
on_screen() { echo $(($1 * DPI / 96)); }
in_pages() { echo $(($1 * 96 / DPI)); }

# window_size ID: WIDTH and HEIGHT of the window, in the pages' own pixels.
window_size() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    WIDTH=$(in_pages "$WIDTH")
    HEIGHT=$(in_pages "$HEIGHT")
}

# place_window ID: the window at the top-left corner in the size the pages are drawn for (as far as the screen
# has the room), with the focus.
place_window() {
    local width height
    width=$(on_screen "$WINDOW_W")
    height=$(on_screen "$WINDOW_H")
    width=$((width < ${SCREEN_SIZE%x*} ? width : ${SCREEN_SIZE%x*}))
    height=$((height < ${SCREEN_SIZE#*x} ? height : ${SCREEN_SIZE#*x}))
    xdotool windowmove "$1" 0 0 windowsize "$1" "$width" "$height" windowfocus "$1"
    sleep 0.5
}

# click ID X Y: a real (XTEST) click at a point of the window (in the pages' own pixels).
click() {
    xdotool mousemove --window "$1" "$(on_screen "$2")" "$(on_screen "$3")" click 1
    sleep 0.3
}

# type_keys ID TEXT / press ID KEY...: keys into the focused window.
type_keys() { xdotool windowfocus "$1" type --delay 20 "$2"; }
press() {
    local id=$1
    shift
    xdotool windowfocus "$id" key "$@"
}

# to_clipboard TEXT: what a user copies.
to_clipboard() { printf '%s' "$1" | xclip -selection clipboard; }

# shot NAME [WINDOW]: the picture of a window (default: the whole screen) for the tour; nothing in an e2e run.
shot() {
    local name=$1 window=${2:-root}
    [ "$MODE" = tour ] || return 0
    mkdir -p "$OUT"
    sleep 0.5 # let the last paint land
    # A window is cut from the screen: grabbing it alone leaves the parts other windows cover black (no backing store).
    local crop=()
    if [ "$window" != root ]; then
        local WINDOW X Y WIDTH HEIGHT SCREEN
        eval "$(xdotool getwindowgeometry --shell "$window")"
        crop=(-crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage)
    fi
    import -window root "${crop[@]}" "$OUT/$name.png" || fail "no picture of $name"
    SHOTS+=("$name|$name.png")
}

# trim_shot NAME: a translucent window's picture cut down to what it draws (without a compositor its see-through
# parts come out black).
trim_shot() {
    [ "$MODE" = tour ] || return 0
    convert "$OUT/$1.png" -trim +repage "$OUT/$1.png" || fail "cannot cut $1.png"
}

# ---------------------------------------------------------------------------------------------------------------
# The steps.

step_start() {
    start_site up
    start_program
    MAIN_WINDOW=$(wait_window Tunebrook 30)
    # The program read its URL configuration from the demo site's configuration server.
    wait_log "parseConfig:" 10
    place_window "$MAIN_WINDOW"
    shot start "$MAIN_WINDOW"
}

# Points of the main window's controls at 1024 x 660 (no compositor, so no shadow margin; 96 dpi, so no scaling).
NAV_X=84
declare -A NAV_Y=([home]=80 [search]=122 [browse]=164 [downloading]=227 [downloaded]=269)
OPTION_BUTTON=(894 23)
CLOSE_BUTTON=(1000 23)

# The first visit to Browse opens the supported-sites guide over the window; "Got it!" folds it into the help button.
close_how_to() {
    local guide WIDTH HEIGHT
    guide=$(wait_window "How to download from sites" 10)
    shot shell-pages-sites-guide "$guide"
    window_size "$guide"
    click "$guide" $((WIDTH / 2)) $(((HEIGHT - 544) / 2 + 491))
    sleep 1
    visible_window "How to download from sites" && fail "the guide did not close"
    return 0
}

step_shell_pages() {
    local page
    for page in search browse downloading downloaded; do
        click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[$page]}"
        shot "shell-pages-$page" "$MAIN_WINDOW"
        if [ "$page" = browse ]; then
            close_how_to
            shot shell-pages-browse-page "$MAIN_WINDOW"
        fi
    done
}

step_option_menu() {
    click "$MAIN_WINDOW" "${OPTION_BUTTON[@]}"
    shot option-menu
    # The first entry is the language list; the keyboard opens it under the pointer's menu.
    xdotool key Down Right
    sleep 0.3
    shot option-menu-languages
    xdotool key Escape Escape
    sleep 0.3
}

# The home page as the program opens it: sources, search box and the maker's home content below.
step_home() {
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    # The content is shown once it reported its height, or at the latest after 8 s; a content page that cannot
    # be loaded (or has no address yet) gives way to Retry.
    local _
    for _ in $(ticks 12); do
        grep -qE "content QSizeF|the home content could not be loaded" "$WORK/program.log" && break
        sleep 0.1
    done
    grep -qE "content QSizeF|the home content could not be loaded" "$WORK/program.log" \
        || fail "the home content was neither shown nor reported missing"
    sleep 1
    shot home "$MAIN_WINDOW"
}

# The home page's "How to Download?" opens the guide over the window; Escape closes it.
HOME_GUIDE=(590 119)

step_how_to_guide() {
    click "$MAIN_WINDOW" "${HOME_GUIDE[@]}"
    local guide
    guide=$(wait_window "How to download" 10)
    shot how-to-guide "$MAIN_WINDOW"
    trim_shot how-to-guide
    press "$guide" Escape
    sleep 0.5
    visible_window "How to download" && fail "the guide did not close"
    return 0
}

# With the maker's services closed the home page still searches, and offers Retry where its content would be.
step_offline_home() {
    restart_with down
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    wait_log "the home content could not be loaded" 5
    shot offline-home "$MAIN_WINDOW"
}

# New installs keep the automatic paste dialog off, so a copied link lights the paste button's red dot.
step_paste_offer() {
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    to_clipboard "$SITE_URL/playlist?list=PLdemo45"
    sleep 1
    shot paste-offer "$MAIN_WINDOW"
}

# Points of the browse page at 1024 x 660: the first tab's address line, the add-tab button after one and after two
# tabs, and the first tab button.
BROWSE_ADDRESS=(450 102)
BROWSE_ADD=([1]="324 66" [2]="448 66")
BROWSE_FIRST_TAB=(238 66)

browse_to() {
    click "$MAIN_WINDOW" "${BROWSE_ADDRESS[@]}"
    xdotool key --clearmodifiers ctrl+a
    type_keys "$MAIN_WINDOW" "$1"
    press "$MAIN_WINDOW" Return
    sleep 4
}

step_browser() {
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[browse]}"
    browse_to "$SITE_URL/"
    # Five seconds after a page opens, the Fast Download button shakes and its tip shows for three seconds (at the
    # first three such moments in all, the start page's included).
    sleep 2
    shot browser-tip "$MAIN_WINDOW"
    local tabs
    for tabs in 1 2; do
        # shellcheck disable=SC2086
        click "$MAIN_WINDOW" ${BROWSE_ADD[$tabs]}
        sleep 1
        if [ "$tabs" = 1 ]; then browse_to "$SITE_URL/playlist?list=PLdemo45"; else browse_to "$SITE_URL/signin"; fi
    done
    click "$MAIN_WINDOW" "${BROWSE_FIRST_TAB[@]}"
    sleep 1
    shot browser "$MAIN_WINDOW"
}

# The fourth tab of the browse page at 1024 x 660 (the sign-in page opens there), and the password field of the demo
# sign-in page.
BROWSE_FOURTH_TAB=(600 66)
SIGNIN_PASSWORD=(400 430)

# find_parse_button: sets BROWSE_PARSE to a point of the browse page's Fast Download button. It sits in column 929
# just above the page's bottom, which moves up when the player bar shows: the lowest point of its blue there.
PARSE_COLUMN=929
find_parse_button() {
    local WINDOW X Y WIDTH HEIGHT SCREEN bottom
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
    import -window root -crop "1x${HEIGHT}+$((X + $(on_screen "$PARSE_COLUMN")))+${Y}" +repage "$WORK/column.png"
    bottom=$(convert "$WORK/column.png" txt:- | grep -i "#1C8DFC" | tail -n 1 | sed -E 's/^[0-9]+,([0-9]+):.*/\1/')
    [ -n "$bottom" ] || fail "no Fast Download button on the browse page"
    BROWSE_PARSE=("$PARSE_COLUMN" $(($(in_pages "$bottom") - 8)))
}

step_parse_panel() {
    click "$MAIN_WINDOW" "${BROWSE_FIRST_TAB[@]}"
    browse_to "$SITE_URL/watch?v=harbour-tour"
    find_parse_button
    click "$MAIN_WINDOW" "${BROWSE_PARSE[@]}"
    wait_log "[WebParseWd] ready: Harbour Tour" 60
    # The poster comes a moment later.
    sleep 2
    shot parse-panel "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${BROWSE_PARSE[@]}"
}

step_signin() {
    browse_to "$SITE_URL/watch?v=members-mix"
    find_parse_button
    click "$MAIN_WINDOW" "${BROWSE_PARSE[@]}"
    wait_log "[WebParseWd] waits for a sign-in" 60
    # The site's sign-in page opens in a new tab; the panel waits on the first.
    sleep 3
    shot signin-page "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${BROWSE_FIRST_TAB[@]}"
    sleep 1
    shot signin-waiting "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${BROWSE_FOURTH_TAB[@]}"
    sleep 1
    click "$MAIN_WINDOW" "${SIGNIN_PASSWORD[@]}"
    type_keys "$MAIN_WINDOW" "demo-password"
    press "$MAIN_WINDOW" Return
    # Two seconds after the signed-in page loads, the parse goes again with the site's cookie.
    wait_log "[WebParseWd] ready: Members Mix" 60
    click "$MAIN_WINDOW" "${BROWSE_FIRST_TAB[@]}"
    sleep 2
    shot signin-back "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${BROWSE_PARSE[@]}"
}

# The account windows against the demo site's backend. Points inside the windows (no compositor, so no shadow
# margin): the forms are drawn at a fixed size.
LOGIN_BUTTON=(847 23)
USER_BUTTON=(852 24)
declare -A LOGIN_AT=([email]="200 104" [password]="200 170" [login]="216 281" [forgot]="326 233" [signup]="215 331")

# fill ID "X Y" TEXT: replaces the text of the field at that point.
fill() {
    # shellcheck disable=SC2086
    click "$1" $2
    press "$1" ctrl+a
    type_keys "$1" "$3"
}

step_login() {
    local login signup forget reminder card password
    click "$MAIN_WINDOW" "${LOGIN_BUTTON[@]}"
    login=$(wait_window Login 10)
    shot login "$login"
    fill "$login" "${LOGIN_AT[email]}" "demo@tunebrook.example"
    fill "$login" "${LOGIN_AT[password]}" "wrong-password"
    # shellcheck disable=SC2086
    click "$login" ${LOGIN_AT[login]}
    wait_log "Incorrect email or password." 10
    shot login-error "$login"

    # shellcheck disable=SC2086
    click "$login" ${LOGIN_AT[signup]}
    signup=$(wait_window "Sign Up" 10)
    shot login-signup "$signup"
    click "$signup" 203 401
    login=$(wait_window Login 10)
    # shellcheck disable=SC2086
    click "$login" ${LOGIN_AT[forgot]}
    forget=$(wait_window "Forget Password" 10)
    shot login-forget "$forget"
    click "$forget" 205 279

    # The demo's default-password account: the reminder opens over the log-in.
    login=$(wait_window Login 10)
    fill "$login" "${LOGIN_AT[email]}" "default@tunebrook.example"
    fill "$login" "${LOGIN_AT[password]}" "demo-password"
    # shellcheck disable=SC2086
    click "$login" ${LOGIN_AT[login]}
    reminder=$(wait_window "Change Default Password" 15)
    shot login-default-password "$reminder"
    fill "$reminder" "446 162" "tour-password"
    fill "$reminder" "446 255" "tour-password"
    click "$reminder" 446 324
    wait_log "[Change Default Pwd]" 10
    sleep 3

    logged_in || fail "the account is not logged in after the password change"
    shot login-title-bar "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${USER_BUTTON[@]}"
    card=$(wait_window Account 10)
    shot login-card
    click "$card" 130 105
    password=$(wait_window "Change password" 10)
    shot login-change-password "$password"
    press "$password" Escape
    sleep 0.5
}

# find_colour WINDOW COLOUR [W H X Y]: "X Y" of the first point of the window, or of that part of it, drawn in the
# colour (#RRGGBB); empty if none.
find_colour() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local area=("$WIDTH" "$HEIGHT" 0 0) side
    if [ $# -ge 6 ]; then
        area=()
        for side in "$3" "$4" "$5" "$6"; do area+=("$(on_screen "$side")"); done
    fi
    import -window root -crop "${area[0]}x${area[1]}+$((X + area[2]))+$((Y + area[3]))" +repage "$WORK/find.png"
    convert "$WORK/find.png" txt:- | grep -i -m1 "$2" \
        | sed -E "s/^([0-9]+),([0-9]+):.*/\\1 \\2/" \
        | awk -v dx="${area[2]}" -v dy="${area[3]}" -v dpi="$DPI" \
            '{ printf "%d %d\n", ($1 + dx) * 96 / dpi, ($2 + dy) * 96 / dpi }' || true
}

# open_paste_dialog: presses the title bar's paste button (drawn in its own blue) and prints the dialog's id.
PASTE_BLUE="#53AAFF"
open_paste_dialog() {
    local point px py
    point=$(find_colour "$MAIN_WINDOW" "$PASTE_BLUE")
    [ -n "$point" ] || fail "no paste button on the title bar"
    read -r px py <<<"$point"
    click "$MAIN_WINDOW" $((px + 10)) $((py + 8))
    wait_window "Parse URL" 10
}

# Points in the paste dialog (660 x 596) and the playlist question (552 x 196), without a shadow margin.
PASTE_DOWNLOAD=(530 549)
QUESTION_CLIP=(428 165)

# answer_path_question [TENTHS [SHOT]]: once a download has started, the queue page asks once, when it is in view,
# whether to change the download folder (a message box 360 px wide over the window); the tour keeps the folder. Asked
# only once, so a later call returns at once. With TENTHS, a question that has not come by then is taken as not
# due (0: wait as long as for the first one); with SHOT, the window is pictured with the question before the answer.
# Cancel's left side and its height above the box's bottom (a longer translation wraps the text onto more lines).
PATH_QUESTION_CANCEL=(121 44)
PATH_ANSWERED=0
answer_path_question() {
    local id WIDTH HEIGHT
    [ "$PATH_ANSWERED" = 1 ] && return 0
    local tenths=${1:-0}
    for _ in $(seq "$((tenths > 0 ? tenths : 600))"); do
        for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
            [ "$id" = "$MAIN_WINDOW" ] && continue
            window_size "$id"
            if [ "$WIDTH" -ge 359 ] && [ "$WIDTH" -le 360 ] && [ "$HEIGHT" -ge 150 ] && [ "$HEIGHT" -le 230 ]; then
                sleep 0.5
                [ -n "${2:-}" ] && shot "$2" "$MAIN_WINDOW"
                click "$id" "${PATH_QUESTION_CANCEL[0]}" $((HEIGHT - PATH_QUESTION_CANCEL[1]))
                PATH_ANSWERED=1
                return 0
            fi
        done
        sleep 0.1
    done
    [ "$tenths" -gt 0 ] && return 0
    fail "the queue page never asked about the download folder"
}

# Escape closes the paste dialog as its cross does; the playlist on the clipboard is not handed on.
step_paste_escape() {
    local dialog
    dialog=$(open_paste_dialog)
    press "$dialog" Escape
    for _ in $(ticks 5); do visible_window "Parse URL" || break; sleep 0.1; done
    visible_window "Parse URL" && fail "Escape left the paste dialog open"
    grep -qF "[PasteUrlDialog] playlist" "$WORK/program.log" && fail "Escape handed the playlist on"
    shot paste-escape "$MAIN_WINDOW"
}

# The clipboard still holds the demo playlist: the dialog offers it, and Download hands it to the playlist loader.
step_paste_dialog() {
    local dialog
    dialog=$(open_paste_dialog)
    shot paste-dialog "$dialog"
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    wait_log "[PasteUrlDialog] playlist $SITE_URL/playlist?list=PLdemo45" 10
}

# The demo playlist downloading as MP3 fills the library; its page shows what has arrived so far.
LIBRARY_MUSIC_TAB=(340 88)

step_library_all() {
    wait_log "[ArchiveLibrary]" 120
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloaded]}"
    sleep 2
    shot library-all "$MAIN_WINDOW"
}

step_library_music() {
    click "$MAIN_WINDOW" "${LIBRARY_MUSIC_TAB[@]}"
    sleep 1
    shot library-music "$MAIN_WINDOW"
}

# Play All on the Music tab: the player bar appears under the pages.
PLAY_ALL=(260 137)

step_play() {
    click "$MAIN_WINDOW" "${PLAY_ALL[@]}"
    wait_log "player time" 10
    sleep 2
    shot play "$MAIN_WINDOW"
}

PLAYER_BAR_HEIGHT=60

# Points of the player bar, which sits at the window's bottom whatever height the screen leaves it: X from the
# left (negative: from the right end), then the height above the window's bottom edge.
click_bar() {
    local WIDTH HEIGHT x=$1
    window_size "$MAIN_WINDOW"
    [ "$x" -lt 0 ] && x=$((WIDTH + x))
    click "$MAIN_WINDOW" "$x" $((HEIGHT - $2))
}

# The queue button at the bar's right end opens the play queue above the bar.
QUEUE_BUTTON=(-41 29)
VOLUME_BUTTON=(-88 29)

step_play_queue() {
    click_bar "${QUEUE_BUTTON[@]}"
    sleep 1
    shot play-queue "$MAIN_WINDOW"
    click_bar "${QUEUE_BUTTON[@]}"
    # The volume pop-up above its button; a click elsewhere closes it.
    click_bar "${VOLUME_BUTTON[@]}"
    sleep 1
    shot play-queue-volume "$MAIN_WINDOW"
    click "$MAIN_WINDOW" 650 137
}

# The player bar's play button, and its time ("player time 00:05/00:12" in the log) in seconds.
PLAYER_PLAY=(111 29)
last_player_time() { grep -oE "player time [0-9:]+/[0-9:]+" "$WORK/program.log" | tail -n 1 | cut -d' ' -f3; }
seconds_of() {
    local minutes=${1%%:*} rest=${1#*:}
    echo $((10#$minutes * 60 + 10#${rest%%/*}))
}

# The playing song paused and the program quit: started again, the bar shows that song paused at that second, and
# Play goes on from there.
# pause_player: the play button pressed until the time stands still (without a sound card the songs run faster than
# they would sound, and one ends in about a second), then the middle of the song chosen on the progress bar; prints
# the time the bar shows then.
PLAYER_PROGRESS_MIDDLE=(565 17)
pause_player() {
    local before after _
    for _ in $(seq 20); do
        click_bar "${PLAYER_PLAY[@]}"
        sleep 0.5
        before=$(last_player_time)
        sleep 1.5
        after=$(last_player_time)
        [ "$before" = "$after" ] && [ "${after#*/}" != 00:00 ] && break
    done
    [ "$before" = "$after" ] || fail "the player did not pause: $(last_player_time)"
    click_bar "${PLAYER_PROGRESS_MIDDLE[@]}"
    sleep 1
    after=$(last_player_time)
    [ "$(seconds_of "$after")" -gt 0 ] || fail "the progress bar did not move the paused song: $after"
    echo "$after"
}

step_player_restored() {
    local paused restored _
    paused=$(pause_player)
    stop_program
    start_program
    MAIN_WINDOW=$(wait_window Tunebrook 30)
    place_window "$MAIN_WINDOW"
    wait_log "player time" 15
    # The file loads meanwhile; the bar keeps the restored place.
    sleep 3
    restored=$(last_player_time)
    [ "$restored" = "$paused" ] || fail "the bar shows $restored after the restart, not $paused"
    sleep 1
    shot player-restored "$MAIN_WINDOW"
    click_bar "${PLAYER_PLAY[@]}"
    for _ in $(ticks 10); do
        [ "$(seconds_of "$(last_player_time)")" -gt "$(seconds_of "$restored")" ] && break
        sleep 0.1
    done
    [ "$(seconds_of "$(last_player_time)")" -gt "$(seconds_of "$restored")" ] \
        || fail "Play did not go on from $restored: $(last_player_time)"
}

# A clip inside the playlist: the dialog closes and asks whether the whole list is meant; the clip alone is.
step_paste_question() {
    local dialog question
    to_clipboard "$SITE_URL/watch?v=demo-02&list=PLdemo45"
    sleep 1
    dialog=$(open_paste_dialog)
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    question=$(wait_window PlaylistBox 10)
    shot paste-question "$question"
    click "$question" "${QUESTION_CLIP[@]}"
    wait_log "Parse Window end" 10
}

# A link the server answers with 404 fails its row as soon as the answer is in, not after a restart.
step_paste_missing() {
    local dialog link="$SITE_URL/media/missing.mp3"
    to_clipboard "$link"
    sleep 1
    dialog=$(open_paste_dialog)
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    wait_log "[Download failed] 404 $link" 15
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloading]}"
    answer_path_question 20
    sleep 1
    shot paste-missing "$MAIN_WINDOW"
}

# A direct file's name is no title: the song is filed under the title its tags carry.
step_paste_tagged() {
    local dialog link="$SITE_URL/media/morning-light.mp3"
    to_clipboard "$link"
    sleep 1
    dialog=$(open_paste_dialog)
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    wait_log "[ArchiveLibrary] title Morning Light of $link" 60
}

# The settings dialog from the option menu (its second entry). Without a compositor the dialog has no shadow
# margin; the navigation entries are 38 px apart from y 79, the close button sits 20 px from the top right.
open_settings() {
    click "$MAIN_WINDOW" "${OPTION_BUTTON[@]}"
    xdotool key Down Down Return
    SETTINGS_WINDOW=$(wait_window Settings 10)
    local WIDTH HEIGHT
    window_size "$SETTINGS_WINDOW"
    SETTINGS_MARGIN=$(((WIDTH - 660) / 2))
    sleep 0.5
}

# logged_in: the account service's last word in the log is a log-in (it writes "login" and "login out").
logged_in() {
    [ "$(grep -xE 'login|login out' "$WORK/program.log" | tail -n 1)" = login ]
}

# settings_tab NAME: the entries from the top are General, Download, Account (only while logged in), Notification.
settings_tab() {
    local entries=(General Download) index
    logged_in && entries+=(Account)
    entries+=(Notification)
    for index in "${!entries[@]}"; do
        if [ "${entries[$index]}" = "$1" ]; then
            click "$SETTINGS_WINDOW" $((SETTINGS_MARGIN + 86)) $((SETTINGS_MARGIN + 79 + 38 * index))
            sleep 0.5
            return 0
        fi
    done
    fail "no settings entry \"$1\" (entries: ${entries[*]})"
}

close_settings() {
    click "$SETTINGS_WINDOW" $((SETTINGS_MARGIN + 640)) $((SETTINGS_MARGIN + 20))
    sleep 0.5
    visible_window "Settings" && fail "the settings dialog did not close"
    return 0
}

step_settings() {
    open_settings
    shot settings-general "$SETTINGS_WINDOW"
    settings_tab Download
    shot settings-download "$SETTINGS_WINDOW"
    settings_tab Notification
    shot settings-notification "$SETTINGS_WINDOW"
    close_settings
    # A remembered log-in to the demo site's services, and the program started again logs in by itself.
    stop_program
    local environment=()
    mapfile -t environment <"$WORK/home/program.env"
    if [ -n "$LANGUAGE" ]; then
        mkdir -p "$WORK/home/.local/share/tunebrook/storage"
        printf '%s' "$LANGUAGE" >"$WORK/home/.local/share/tunebrook/storage/.lan"
    fi
    env "${environment[@]}" "$BUILD/tests/tunebrook-tour-login" || fail "no remembered log-in"
    start_program
    MAIN_WINDOW=$(wait_window Tunebrook 30)
    place_window "$MAIN_WINDOW"
    wait_log "[use Token]" 20
    sleep 2
    open_settings
    settings_tab Account
    shot settings-account "$SETTINGS_WINDOW"
    close_settings
}

# The option menu's "Check for Updates" (Language, Settings, Help Center, then it), chosen with the keyboard.
open_update_check() {
    click "$MAIN_WINDOW" "${OPTION_BUTTON[@]}"
    xdotool key Down Down Down Down Return
    sleep 0.3
}

# restart_with SERVICES [OPTION...]: the demo site in this mode and a new program run against it.
restart_with() {
    stop_program
    start_site "$@"
    start_program
    MAIN_WINDOW=$(wait_window Tunebrook 30)
    place_window "$MAIN_WINDOW"
}

# Points on the update cards (459 x 506): the right and the single button row, the left button.
UPDATE_RIGHT_BUTTON=(332 424)
UPDATE_MIDDLE_BUTTON=(230 424)
UPDATE_LEFT_BUTTON=(108 424)

step_update_check() {
    open_update_check
    shot update-check "$(wait_window "Check for Updates" 5)"
    local latest
    latest=$(wait_window "Update Completed" 15)
    shot update-check-latest "$latest"
    press "$latest" Escape
    sleep 0.5
}

step_update_offer() {
    restart_with up --update=newer
    open_update_check
    local offer installer
    offer=$(wait_window Update 15 Upgrade10Dlg)
    shot update-offer "$offer"
    click "$offer" "${UPDATE_RIGHT_BUTTON[@]}"
    sleep 1
    installer=$(wait_window Update 10 UpgradeProgress10Dlg)
    shot update-offer-downloading "$installer"
    # The demo package takes about four seconds; "Install" follows two seconds after the check of the package.
    sleep 7
    shot update-offer-ready "$installer"
    click "$installer" "${UPDATE_LEFT_BUTTON[@]}"
}

step_update_forced() {
    restart_with up --update=forced
    open_update_check
    local offer
    offer=$(wait_window "Upgrade Dialog" 15)
    shot update-forced "$offer"
    click "$offer" "${UPDATE_MIDDLE_BUTTON[@]}"
    sleep 1
    shot update-forced-downloading "$(wait_window "Upgrade Dialog" 10)"
    # The site goes away in the middle of the download; the engine gives up after its retries.
    stop_process "$SITE_PID" || true
    SITE_PID=""
    sleep 8
    shot update-forced-failed "$(wait_window "Upgrade Dialog" 10)"
}

# The URL configuration can carry a notice that downloads from a source are disrupted: it shows once after
# log-in (the settings step left a remembered log-in). The run after it is lifted says they work again.
step_service_notice() {
    local notice
    if [ -n "$LANGUAGE" ]; then
        log "service notice left out: the demo site words its notices in English only"
        return
    fi
    restart_with up --notice
    notice=$(wait_window repair_dialog 30)
    shot service-notice "$notice"
    trim_shot service-notice
    press "$notice" Escape
    restart_with up
    notice=$(wait_window repair_dialog 30)
    shot service-notice-fixed "$notice"
    trim_shot service-notice-fixed
    press "$notice" Escape
    sleep 0.5
}

step_update_failed() {
    restart_with down
    open_update_check
    local failed
    failed=$(wait_window Update 20 UpgradeFailed10Dlg)
    shot update-failed "$failed"
    press "$failed" Escape
}

# The option menu's last entry is About; the dialog closes with Escape.
step_about() {
    click "$MAIN_WINDOW" "${OPTION_BUTTON[@]}"
    xdotool key Up Return
    sleep 1
    shot about
    xdotool key Escape
    sleep 0.5
}

# The title bar's close button asks first; the reminder's cross keeps the program running.
step_exit_reminder() {
    click "$MAIN_WINDOW" "${CLOSE_BUTTON[@]}"
    local reminder WIDTH HEIGHT
    reminder=$(wait_window "Exit Reminder" 10)
    shot exit-reminder "$reminder"
    window_size "$reminder"
    click "$reminder" $((WIDTH - 64)) 22
    sleep 0.5
    visible_window "Exit Reminder" && fail "the reminder did not close"
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
}

# The title bar's search box: its left part, beside the paste button.
search_from_title_bar() {
    local point px py
    point=$(find_colour "$MAIN_WINDOW" "$PASTE_BLUE")
    [ -n "$point" ] || fail "no paste button next to the search box"
    read -r px py <<<"$point"
    click "$MAIN_WINDOW" $((px - 120)) $((py + 8))
    press "$MAIN_WINDOW" ctrl+a
    type_keys "$MAIN_WINDOW" "$1"
    press "$MAIN_WINDOW" Return
}

# A list link searched like a keyword: the engine reads the demo playlist and the result page shows its rows.
step_search() {
    search_from_title_bar "$SITE_URL/playlist?list=PLdemo45"
    wait_log "search url:" 10
    sleep 6
    shot search "$MAIN_WINDOW"
}

# The one-click tip answered, then the list scrolled with the wheel. The bubble stands right of the first row's
# buttons, as wide as their words make them; "OK, I see." lies 27 px right of and 148 px below the first pixel of
# its colour (its top edge starts 30 px into the picture, after the tail).
TIP_BUBBLE="#24303F"
TIP_OK=(27 148)

step_results_list() {
    local point px py
    wait_log "[SearchPage] one-click tip shown" 30
    sleep 0.5
    point=$(find_colour "$MAIN_WINDOW" "$TIP_BUBBLE")
    [ -n "$point" ] || fail "no one-click tip on the result page"
    read -r px py <<<"$point"
    click "$MAIN_WINDOW" $((px + TIP_OK[0])) $((py + TIP_OK[1]))
    [ -z "$(find_colour "$MAIN_WINDOW" "$TIP_BUBBLE")" ] || fail "the one-click tip did not close"
    sleep 0.5
    xdotool mousemove 700 500
    for _ in 1 2 3 4 5 6 7 8; do
        xdotool click 5
        sleep 0.2
    done
    sleep 3
    shot results-list "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    sleep 1
}

# log_count TEXT: how many lines of the program's log hold TEXT so far.
log_count() { grep -cF -- "$1" "$WORK/program.log" || true; }

# wait_log_count TEXT COUNT [seconds]: waits until at least COUNT lines of the program's log hold TEXT.
wait_log_count() {
    local text=$1 count=$2 seconds=${3:-10}
    for _ in $(ticks "$seconds"); do
        [ "$(log_count "$text")" -ge "$count" ] && return 0
        sleep 0.1
    done
    fail "the program's log said \"$text\" fewer than $count times"
}

# Points of the playlist's result page at 1024 x 660 with the list at its top: the first row's more-formats
# button, the one-click buttons of the first three rows, the header's Bulk Download and the bulk header's Close.
ROW_FORMATS=(563 267)
ROW_ONE_CLICK=([1]="451 267" [2]="451 384" [3]="451 501")
BULK_BUTTON=(903 109)
BULK_CLOSE=(936 78)

# The result page the last search left, its list wheeled back to the top.
back_to_results() {
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[search]}"
    sleep 1
    xdotool mousemove 700 500
    for _ in $(seq 12); do
        xdotool click 4
        sleep 0.1
    done
    sleep 1
}

# The first row's more-formats button: the engine reads the demo track's page and the row lists its qualities.
step_formats() {
    back_to_results
    click "$MAIN_WINDOW" "${ROW_FORMATS[@]}"
    wait_log "[SearchListItemWd] formats shown:" 60
    sleep 1
    shot formats "$MAIN_WINDOW"
    # The same button, now "Cancel", folds the list again.
    click "$MAIN_WINDOW" "${ROW_FORMATS[@]}"
    sleep 1
}

# One click on each of the first two rows queues them; the Downloading page shows them running (one task at a
# time).
step_download_two() {
    local before
    before=$(log_count "getPrepareItem insert item:")
    # shellcheck disable=SC2086
    click "$MAIN_WINDOW" ${ROW_ONE_CLICK[1]}
    # shellcheck disable=SC2086
    click "$MAIN_WINDOW" ${ROW_ONE_CLICK[2]}
    wait_log_count "getPrepareItem insert item:" $((before + 2)) 20
    # The ball flying to Downloading lands within 2.1 s; the picture shows the rows, not the ball in mid-air.
    sleep 2.2
    shot download-two "$MAIN_WINDOW"
    # The question about the download folder comes with the queue page, over its rows, not before: the search page
    # above had none.
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloading]}"
    answer_path_question 0 download-two-queue
}

# Bulk Download on the playlist's result page: every row gets its check box and the bulk header shows.
step_bulk_header() {
    back_to_results
    click "$MAIN_WINDOW" "${BULK_BUTTON[@]}"
    sleep 1
    shot bulk-header "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${BULK_CLOSE[@]}"
    sleep 1
}

# The demo site's photo feed lies under a path naming the photo site, so its page shows tiles; then bulk mode.
GRID_BULK_BUTTON=(903 109)
GRID_BULK_CLOSE=(936 78)

step_results_grid() {
    local before
    before=$(log_count "[Search result]")
    search_from_title_bar "$SITE_URL/instagram.com/demo-studio"
    wait_log_count "[Search result]" $((before + 1)) 120
    sleep 4
    shot results-grid "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${GRID_BULK_BUTTON[@]}"
    sleep 1
    shot results-grid-batch "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${GRID_BULK_CLOSE[@]}"
    sleep 0.5
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    sleep 1
}

step_search_single() {
    search_from_title_bar "$SITE_URL/watch?v=river-song"
    wait_log "[SearchPage] a single link's row" 60
    sleep 2
    shot search-single "$MAIN_WINDOW"
}

# The demo's members-only song searched without its cookie: the result page shows the sign-in prompt.
step_search_signin() {
    search_from_title_bar "$SITE_URL/watch?v=members-mix"
    wait_log "[SearchPage] waits for a sign-in" 60
    sleep 1
    shot search-signin "$MAIN_WINDOW"
}

step_search_noresult() {
    search_from_title_bar "$SITE_URL/watch?v=no-such-song"
    wait_log "[SearchPage] no results for a link search" 60
    sleep 1
    shot search-noresult "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    sleep 1
}

# ---------------------------------------------------------------------------------------------------------------
# Archive searched from its source button on Home; the demo site stands in for its search and metadata services,
# its files and thumbnails, and fails on two words of its own.
HOME_SEARCH=(560 243)
declare -A HOME_CHIP=([youtube]="337 179" [archive]="846 179")
HOME_SOURCE=youtube

# choose_source CHIP: the home page's source button, unless it is the chosen one; a search still on its way from
# the step before is left to end first.
choose_source() {
    [ "$HOME_SOURCE" = "$1" ] && return 0
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    sleep 1
    # shellcheck disable=SC2086
    click "$MAIN_WINDOW" ${HOME_CHIP[$1]}
    HOME_SOURCE=$1
    local _
    for _ in $(ticks 30); do
        [ "$(log_count "[Search result]")" -ge "$(log_count "search url:")" ] && return 0
        sleep 0.1
    done
    fail "a search went unanswered after choosing $1"
}

# search_from_home CHIP WORDS: the source button chosen, then the words typed into the home page's search box.
search_from_home() {
    choose_source "$1"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    sleep 1
    click "$MAIN_WINDOW" "${HOME_SEARCH[@]}"
    press "$MAIN_WINDOW" ctrl+a
    type_keys "$MAIN_WINDOW" "$2"
    press "$MAIN_WINDOW" Return
}

step_archive_noresult() {
    local before
    before=$(log_count "[SearchPage] no results for a keyword search")
    search_from_home archive "nothing-by-that-name"
    wait_log_count "[SearchPage] no results for a keyword search" $((before + 1)) 30
    sleep 1
    shot archive-noresult "$MAIN_WINDOW"
}

# archive_fails WORDS SECONDS MESSAGE: the search for the words ends within that time in the error panel that says so.
archive_fails() {
    local before
    before=$(log_count "[SearchPage] search failed:")
    search_from_home archive "$1"
    wait_log_count "[SearchPage] search failed:" $((before + 1)) "$2"
    grep -F "[SearchPage] search failed:" "$WORK/program.log" | tail -n 1 | grep -qF -- "$3" \
        || fail "the search for \"$1\" did not fail with \"$3\""
    sleep 1
}

# The engine gives a silent server up after 30 s.
step_archive_failed() {
    archive_fails "server-error" 30 "$(shown "The site's server failed (error %1)." | sed 's/%1/500/')"
    shot archive-failed-server "$MAIN_WINDOW"
    archive_fails "no-answer" 60 "$(shown "The site did not answer in time.")"
    shot archive-failed-time-out "$MAIN_WINDOW"
}

# One click on the only result: the song lands in the download folder as an MP3 that decodes, titled by its tags.
ARCHIVE_ONE_CLICK=(450 204)

# A busy Archive: the search ends in words with Retry, not as no results.
step_archive_busy() {
    archive_fails "busy-site" 30 "$(shown "The site is busy.")"
    shot archive-busy "$MAIN_WINDOW"
}

# The second page busy while the wheel turns at the end of the list: once a turn, and the foot says why.
step_archive_busy_next_page() {
    local before
    before=$(log_count "[Search result]")
    search_from_home archive "busy-pages"
    wait_log_count "[Search result]" $((before + 1)) 30
    # The one-click tip of a first result page, when this is one, answered first.
    sleep 1
    local point px py asked
    point=$(find_colour "$MAIN_WINDOW" "$TIP_BUBBLE")
    if [ -n "$point" ]; then
        read -r px py <<<"$point"
        click "$MAIN_WINDOW" $((px + TIP_OK[0])) $((py + TIP_OK[1]))
        sleep 0.5
    fi
    asked=$(log_count "search url:")
    xdotool mousemove 700 500
    # Down to the end of the list, where the second page is asked.
    for _ in $(seq 200); do
        [ "$(log_count "search url:")" -gt "$asked" ] && break
        xdotool click 5
        sleep 0.1
    done
    [ "$(log_count "search url:")" -gt "$asked" ] || fail "the end of the list did not ask for the second page"
    wait_log_count "[Search result]" $((before + 2)) 30
    sleep 0.5
    shot archive-busy-next-page "$MAIN_WINDOW"
    # The wheel at the end for the rest of the 5 s the site named: no ask.
    asked=$(log_count "search url:")
    local until=$(($(date +%s%N) + 2500000000))
    while [ "$(date +%s%N)" -lt "$until" ]; do
        xdotool click 5
        sleep 0.1
    done
    local wheel=$(($(log_count "search url:") - asked))
    [ "$wheel" -eq 0 ] || fail "the busy second page was asked $wheel times within the 5 s it named"
}

# Every service busy for a minute: the home page's words fit, and no service asks again before the minute is over.
step_busy_home() {
    restart_with busy
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    wait_log "the home content could not be loaded" 20
    sleep 1
    shot busy-home "$MAIN_WINDOW"
    sleep 30
    local repeated
    repeated=$(grep -F "services asked:" "$WORK/site.out" | sort | uniq -d)
    [ -z "$repeated" ] || fail "services asked again within the minute they named: $repeated"
}

step_archive_download() {
    local before file decoded
    before=$(log_count "[Search result]")
    search_from_home archive "river song"
    wait_log_count "[Search result]" $((before + 1)) 60
    sleep 2
    shot archive-download-results "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "${ARCHIVE_ONE_CLICK[@]}"
    wait_log "[ArchiveLibrary] title River Song of https://archive.org/details/river-song" 90
    # The library files the song, then moves it into the download folder. ffprobe decodes every frame to count
    # them; a damaged frame is an error.
    for _ in $(ticks 30 2); do
        file=$(find "$WORK/home/Downloads" -name 'River Song*.mp3' 2>/dev/null | head -n 1)
        if [ -n "$file" ]; then
            decoded=$(ffprobe -v error -count_frames -select_streams a:0 \
                -show_entries stream=codec_name,nb_read_frames -of csv=p=0 "$file" 2>"$WORK/decode.log") || true
            [[ "$decoded" =~ ^mp3,[1-9][0-9]*$ ]] && [ ! -s "$WORK/decode.log" ] && break
        fi
        sleep 0.5
    done
    [ -n "$file" ] || fail "no MP3 of River Song in the download folder"
    [[ "$decoded" =~ ^mp3,[1-9][0-9]*$ ]] && [ ! -s "$WORK/decode.log" ] \
        || fail "$file does not decode as MP3: $decoded $(head -n 3 "$WORK/decode.log")"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloaded]}"
    sleep 1
    shot archive-download-library "$MAIN_WINDOW"
    # The home page searches YouTube again, as the steps after this one expect.
    choose_source youtube
}

# wait_colour WINDOW COLOUR [W H X Y]: waits (30 idle seconds) until the window, or that part of it, draws in the colour.
wait_colour() {
    local _
    for _ in $(ticks 30 2); do
        [ -n "$(find_colour "$@")" ] && return 0
        sleep 0.5
    done
    fail "nothing drawn in $2 within $((30 * PATIENCE)) s"
}

# The demo's bumpy list on the one-at-a-time queue: the first song's file is gone, the second one's crawls in, the
# third waits behind it. Points of the Downloading page at 1024 x 660: rows 100 px apart, the first row's status
# line and progress bar, and its delete button.
QUEUE_ROW_PITCH=100
QUEUE_STATUS=(440 24 410 222)
QUEUE_PROGRESS=(404 8 415 257)
QUEUE_ERASE=(944 230)
QUEUE_FAILED_RED="#FF0000"
QUEUE_PROGRESS_BLUE="#1C8DFC"

# queue_area AREA ROW: the area (W H X Y) of the first row moved down to that row.
queue_area() {
    local -n area=$1
    echo "${area[0]} ${area[1]} ${area[2]} $((area[3] + ($2 - 1) * QUEUE_ROW_PITCH))"
}

step_queue() {
    local before row
    before=$(log_count "[Search result]")
    search_from_title_bar "$SITE_URL/playlist?list=PLbumpy"
    wait_log_count "[Search result]" $((before + 1)) 60
    sleep 2
    before=$(log_count "getPrepareItem insert item:")
    for row in 1 2 3; do
        # shellcheck disable=SC2086
        click "$MAIN_WINDOW" ${ROW_ONE_CLICK[$row]}
    done
    wait_log_count "getPrepareItem insert item:" $((before + 3)) 20
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloading]}"
    answer_path_question 20
    # shellcheck disable=SC2046
    wait_colour "$MAIN_WINDOW" "$QUEUE_FAILED_RED" $(queue_area QUEUE_STATUS 1)
    # shellcheck disable=SC2046
    wait_colour "$MAIN_WINDOW" "$QUEUE_PROGRESS_BLUE" $(queue_area QUEUE_PROGRESS 2)
    shot queue "$MAIN_WINDOW"
    # The waiting and the slow rows deleted, the waiting one first so that it does not start: neither reaches the
    # library; the failed row stays.
    for row in 3 2; do
        click "$MAIN_WINDOW" "${QUEUE_ERASE[0]}" $((QUEUE_ERASE[1] + (row - 1) * QUEUE_ROW_PITCH))
        sleep 0.5
    done
    # shellcheck disable=SC2046
    [ -z "$(find_colour "$MAIN_WINDOW" "$QUEUE_PROGRESS_BLUE" $(queue_area QUEUE_PROGRESS 2))" ] \
        || fail "the slow download is still on the Downloading page"
}

# Two seconds after the first results show, the one-click tip points at the first row's download button.
step_one_click_tip() {
    wait_log "[SearchPage] one-click tip shown" 30
    sleep 0.5
    shot one-click-tip "$MAIN_WINDOW"
}

# A keyword searched from the title bar's search box; back in the box, the past searches show under it.
step_suggestions() {
    local point px py
    search_from_title_bar "demo"
    wait_log "search url:" 10
    point=$(find_colour "$MAIN_WINDOW" "$PASTE_BLUE")
    read -r px py <<<"$point"
    sleep 1
    click "$MAIN_WINDOW" $((px - 120)) $((py + 8))
    sleep 2
    shot suggestions "$MAIN_WINDOW"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
}

# ---------------------------------------------------------------------------------------------------------------
# Web pages of the maker: help, framed and full-frame windows, the clear-data window.

# The option menu's third entry (Language, Settings, Help Center), chosen with the keyboard.
open_help() {
    click "$MAIN_WINDOW" "${OPTION_BUTTON[@]}"
    xdotool key Down Down Down Return
}

step_help() {
    open_help
    sleep 4
    shot help "$MAIN_WINDOW"
}

step_help_offline() {
    open_help
    sleep 3
    shot help-offline "$MAIN_WINDOW"
}

# The demo site's slow song pasted, the program killed once part of it is on disk, then started again.
step_restart_midway() {
    local dialog link="$SITE_URL/media/long-road.mp3" part=""
    to_clipboard "$link"
    sleep 1
    dialog=$(open_paste_dialog)
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    for _ in $(ticks 30); do
        part=$(find "$WORK/home" -name '*.mp3.part' -size +8k 2>/dev/null | head -n 1)
        [ -n "$part" ] && break
        sleep 0.1
    done
    [ -n "$part" ] || fail "no partial file of $link"
    kill -9 "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    # Killed on purpose: not a quit for the next start to judge.
    PROGRAM_PID=""
    start_program
    MAIN_WINDOW=$(wait_window Tunebrook 30)
    place_window "$MAIN_WINDOW"
    wait_log "[Restored row]" 15
    grep -E "\[Restored row\] [0-9]+ paused [0-9.]+[KMG]?B/[1-9][0-9.]*[KMG]?B [0-9]+ %" "$WORK/program.log" >/dev/null \
        || fail "the restored row shows no bytes, total and percent: $(grep -F '[Restored row]' "$WORK/program.log")"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloading]}"
    sleep 1
    shot restart-midway "$MAIN_WINDOW"
}

# wait_other_window SECONDS [ID...]: prints the id of a visible window of the program at least 400 x 300 other than
# the main window and the windows given (framed pages have no title to look for).
wait_other_window() {
    local seconds=$1 id WIDTH HEIGHT
    shift
    for _ in $(ticks "$seconds"); do
        for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
            [ "$id" = "$MAIN_WINDOW" ] && continue
            [[ " $* " == *" $id "* ]] && continue
            window_size "$id"
            if [ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 300 ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window of the program besides the main window within $seconds s"
}

# click_home_tile COLOUR: the home content's tile drawn in that colour, scrolled into view first.
click_home_tile() {
    local point px py WIDTH HEIGHT
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[home]}"
    sleep 1
    window_size "$MAIN_WINDOW"
    for _ in $(seq 12); do
        point=$(find_colour "$MAIN_WINDOW" "$1")
        # A tile whose top edge only just came into sight (a short screen) is wheeled further up first, clear of
        # the player bar (60 px) at the window's foot.
        if [ -n "$point" ]; then
            read -r px py <<<"$point"
            [ $((py + 40)) -lt $((HEIGHT - PLAYER_BAR_HEIGHT)) ] && break
            point=""
        fi
        # The wheel over the page's scroll bar: the maker's content in the middle keeps the wheel to itself.
        xdotool mousemove --window "$MAIN_WINDOW" "$(on_screen $((WIDTH - 6)))" "$(on_screen 300)" click 5
        sleep 0.3
    done
    [ -n "$point" ] || fail "no home tile in $1"
    click "$MAIN_WINDOW" $((px + 20)) $((py + 10))
}

# The "Tunebrook Pro" tile sends "page-frame"; the frame opens over the main area 1.2 s later. Its close button
# sits in the top right corner.
step_framed_window() {
    click_home_tile "#7B61FF"
    local frame WIDTH
    frame=$(wait_other_window 10)
    sleep 3
    shot framed-window "$frame"
    window_size "$frame"
    # The × sits 16 px in from the right edge, centred in the 48 px title band.
    click "$frame" $((WIDTH - 28)) 24
    sleep 0.5
    if xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -qx "$frame"; then
        fail "the framed window did not close"
    fi
}

# The "News" tile sends "to-pop-page": the page covers the content frame until Esc.
step_full_frame() {
    click_home_tile "#00B386"
    sleep 3
    shot full-frame "$MAIN_WINDOW"
    press "$MAIN_WINDOW" Escape
    sleep 0.5
}

# The General tab's cache line opens the clear-data window over the settings.
CACHE_LINE=(358 204)

step_clear_data() {
    open_settings
    shot clear-data-general "$SETTINGS_WINDOW"
    click "$SETTINGS_WINDOW" $((SETTINGS_MARGIN + CACHE_LINE[0])) $((SETTINGS_MARGIN + CACHE_LINE[1]))
    local window
    window=$(wait_other_window 10 "$SETTINGS_WINDOW")
    shot clear-data "$window"
    press "$window" Escape
    sleep 0.5
    close_settings
}

# ---------------------------------------------------------------------------------------------------------------
# Members' club and dubbed stream: a sign-in in Browse that reaches the downloader, and a stream's chosen sound and
# subtitles. Points of the paste dialog (660 x 596, no shadow margin): the format, subtitle and audio drop-downs.
PASTE_FORMAT=(120 298)
PASTE_SUBTITLES=(120 390)
PASTE_AUDIO=(324 390)
PASTE_CLOSE=(597 27)
# The members' club's sign-in page (the demo sign-in form): its name field.
CLUB_NAME=(400 348)

# choose_in DIALOG "X Y" TEXT: the drop-down at that point opened (its list is a window of its own), and its first
# entry starting with TEXT chosen.
choose_in() {
    local list="" id
    # shellcheck disable=SC2086
    click "$1" $2
    for _ in $(seq 30); do
        for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
            [ "$id" = "$MAIN_WINDOW" ] || [ "$id" = "$1" ] || list=$id
        done
        [ -n "$list" ] && break
        sleep 0.1
    done
    [ -n "$list" ] || fail "no list opened at $2 of the dialog"
    xdotool type --delay 60 "$3"
    xdotool key Return
    sleep 0.5
}

# site_log_has PATTERN [seconds]: waits until the demo site's log has a line matching the extended regex.
site_log_has() {
    local seconds=${2:-10}
    for _ in $(ticks "$seconds"); do
        grep -qE -- "$1" "$WORK/site.log" && return 0
        sleep 0.1
    done
    fail "the demo site's log never matched \"$1\""
}

# saved_file PATTERN: the newest file of the program's home whose name matches (find -name), else fails.
saved_file() {
    local file
    file=$(find "$WORK/home" -type f -name "$1" ! -path '*/.cache/*' -printf '%T@ %p\n' 2>/dev/null | sort -n \
        | tail -n 1 | cut -d' ' -f2-)
    [ -n "$file" ] || fail "no file $1 under the program's home"
    echo "$file"
}

# probe FILE ENTRIES [STREAMS]: ffprobe's plain answer for those entries of the file, of the streams given (a, v...)
# or all (fails on a file it cannot read).
probe() {
    ffprobe -v error -select_streams "${3:-}" -of default=noprint_wrappers=1 -show_entries "$2" "$1" \
        || fail "ffprobe cannot read $1"
}

# paste_link LINK: the link on the clipboard and the paste dialog opened on it; prints the dialog's id.
paste_link() {
    # xclip stays behind to serve the clipboard: its output must not hold the caller's $(...) open.
    to_clipboard "$1" >/dev/null
    sleep 1
    open_paste_dialog
}

# wait_row_log TEXT BEFORE [seconds]: waits until rows of the Downloading page have logged TEXT more than BEFORE
# times. Rows are built only near the view, and the row may stand anywhere in the list (rows that earlier steps
# left stay above it): the list is wheeled down meanwhile, which brings the next rows in.
wait_row_log() {
    local text=$1 before=$2 seconds=${3:-10} WIDTH HEIGHT
    window_size "$MAIN_WINDOW"
    for _ in $(ticks "$seconds"); do
        [ "$(log_count "$text")" -gt "$before" ] && return 0
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
        xdotool mousemove --window "$MAIN_WINDOW" "$(on_screen $((WIDTH / 2)))" "$(on_screen $((HEIGHT / 2)))" \
            click 5
        sleep 0.1
    done
    fail "no row of the Downloading page said \"$text\""
}

# Before any sign-in the club's video refuses the downloader: the row says so and offers the site in Browse.
step_club_signed_out() {
    # The steps before may have left the maker's services down; page parses need their configuration.
    restart_with up
    local dialog link="$SITE_URL/club/members-video.mp4" status before
    status="[Row status] $(shown "Sign-in needed (%1)" DownloadingOperateWd | sed 's/%1/403/') | $(shown "Open the site in Browse" DownloadingOperateWd)"
    before=$(log_count "$status")
    dialog=$(paste_link "$link")
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    wait_log "[Download failed] 403 $link" 30
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[downloading]}"
    answer_path_question 20
    wait_row_log "$status" "$before" 30
    site_log_has "^\[club\] GET /club/members-video.mp4 403 cookie: none" 5
    sleep 1
    shot club-signed-out "$MAIN_WINDOW"
}

# The club's sign-in typed into its page in a Browse tab; the members page pasted then downloads the video with the
# browser's cookie (which no sign-in rule names), and the file plays.
step_club_download() {
    local dialog file before link="$SITE_URL/club/members"
    click "$MAIN_WINDOW" "$NAV_X" "${NAV_Y[browse]}"
    sleep 2
    if visible_window "How to download from sites"; then close_how_to; fi
    browse_to "$SITE_URL/club/signin"
    shot club-download-signin "$MAIN_WINDOW"
    fill "$MAIN_WINDOW" "${CLUB_NAME[*]}" "member"
    fill "$MAIN_WINDOW" "${SIGNIN_PASSWORD[*]}" "club-password"
    press "$MAIN_WINDOW" Return
    site_log_has "^\[club\] POST /club/signin 302 " 15
    site_log_has "^\[club\] GET /club/members 200 cookie: club_session=" 15
    sleep 2
    shot club-download-members "$MAIN_WINDOW"
    before=$(wc -l <"$WORK/site.log")
    dialog=$(paste_link "$link")
    shot club-download-paste "$dialog"
    choose_in "$dialog" "${PASTE_FORMAT[*]}" MP4
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    # yt-dlp numbers a page's media: "Members Video (1)".
    wait_log "[ArchiveLibrary] title Members Video" 120
    # The page does not load its video before Play, so the video's requests since the paste are the downloader's.
    tail -n +"$((before + 1))" "$WORK/site.log" \
        | grep -qE "^\[club\] GET /club/members-video.mp4 20[06] cookie: club_session=member-7d41 " \
        || fail "no request of the downloader for the video carried the club's cookie"
    tail -n +"$((before + 1))" "$WORK/site.log" | grep -qE "^\[club\] GET /club/members-video.mp4 403 " \
        && fail "a request of the downloader for the video went without the club's cookie"
    file=$(saved_file "Members Video*.mp4")
    [ "$(probe "$file" stream=codec_type | sort -u | tr '\n' ' ')" = "codec_type=audio codec_type=video " ] \
        || fail "$file is not a video with sound: $(probe "$file" stream=codec_type)"
    ffmpeg -v error -i "$file" -f null - || fail "$file does not decode"
}

# The dubbed stream's own languages fill the audio list once the link is parsed; German (not the default) and the
# English subtitles chosen, the file's sound is tagged German and the subtitles lie beside it under its name.
step_dubbed_stream() {
    local dialog file link="$SITE_URL/media/harbour-dub/master.m3u8"
    dialog=$(paste_link "$link")
    choose_in "$dialog" "${PASTE_FORMAT[*]}" MP4
    wait_log "[PasteUrlDialog] the link's audio tracks: Deutsch, English" 60
    choose_in "$dialog" "${PASTE_AUDIO[*]}" Deutsch
    choose_in "$dialog" "${PASTE_SUBTITLES[*]}" English
    shot dubbed-stream "$dialog"
    click "$dialog" "${PASTE_DOWNLOAD[@]}"
    wait_log "[ArchiveLibrary] title harbour-dub" 120
    file=$(saved_file "harbour-dub*.mp4")
    [ "$(probe "$file" stream_tags=language a | tr '\n' ' ')" = "TAG:language=ger " ] \
        || fail "the sound of $file is not tagged German alone: $(probe "$file" stream_tags=language a)"
    ffmpeg -v error -i "$file" -f null - || fail "$file does not decode"
    local subtitles
    subtitles=$(find "$(dirname "$file")" -maxdepth 1 -name "$(basename "${file%.*}")*.vtt" | head -n 1)
    [ -n "$subtitles" ] || fail "no subtitles beside $file: $(ls "$(dirname "$file")")"
    grep -q "The boats leave at noon." "$subtitles" || fail "$subtitles holds other words"
    # The next pastes go back to the format and sound the tour started with (the dialog remembers them).
    dialog=$(paste_link "$SITE_URL/media/morning-light.mp3")
    choose_in "$dialog" "${PASTE_FORMAT[*]}" MP3
    choose_in "$dialog" "${PASTE_AUDIO[*]}" Original
    click "$dialog" "${PASTE_CLOSE[@]}"
    sleep 0.5
    visible_window "Parse URL" && fail "the paste dialog did not close"
    return 0
}

# ---------------------------------------------------------------------------------------------------------------

# Pictures the tests take of windows no road of the program opens yet: name|file in build/tests/grabs|caption.
TEST_GRABS=(
    "question|notices_question.png|The yes/no question dialog (from its test)"
    "no-valid-url|notices_no_valid_url.png|The no-valid-link picture hint (from its test)"
    "paste-tips|notices_paste_tips.png|The no-valid-link paste hint (from its test)"
    "private-video|notices_private_video.png|The private-video password dialog (from its test)"
    "translate-help|notices_translate_help.png|Translation help (from its test)"
    "bulk-capped|bulk_collect_capped.png|A 2 500-entry list collected for a bulk download, stopped at 1 000 with \"Show all >\" (from its test)"
    "bulk-error|bulk_collect_error.png|A collected page that failed: the error line with \"Try again\" (from its test)"
    "quit-held|quit_unstored_held_en.png|The quit while another program holds the library file: what becomes of the queued downloads (from its test)"
    "quit-held-de|quit_unstored_held_de.png|The same question in German (from its test)"
    "quit-full|quit_unstored_full_en.png|The quit while the data folder's disk is full (from its test)"
    "quit-full-de|quit_unstored_full_de.png|The same question in German (from its test)"
)

caption_of() {
    local row
    for row in "${STEPS[@]}"; do
        IFS='|' read -r name _ caption <<<"$row"
        [ "$name" = "$1" ] && { echo "$caption"; return 0; }
    done
}

html_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

write_index() {
    mkdir -p "$OUT"
    {
        echo '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Tunebrook tour</title><style>'
        echo 'body{font-family:sans-serif;margin:24px;color:#101417}figure{margin:0 0 32px}'
        echo 'img{max-width:100%;border:1px solid #ddd}.pending{color:#797979}</style></head><body>'
        echo "<h1>Tunebrook tour</h1><p>$(date -u '+%Y-%m-%d %H:%M UTC'), window ${WINDOW_W}×${WINDOW_H}</p>"
        local row name status caption shot file
        for row in "${STEPS[@]}"; do
            IFS='|' read -r name status caption <<<"$row"
            caption=$(html_escape "$caption")
            if [ "$status" != on ]; then
                echo "<figure class=\"pending\"><figcaption><b>$name</b>: $caption: not built yet</figcaption></figure>"
                continue
            fi
            for shot in "${SHOTS[@]}"; do
                file=${shot#*|}
                [ "${shot%%|*}" = "$name" ] || [[ "${shot%%|*}" == "$name"-* ]] || continue
                echo "<figure><img src=\"$file\" alt=\"$name\"><figcaption><b>$name</b>: $caption</figcaption></figure>"
            done
        done
        echo '<h2>Windows without a road yet, as their tests draw them</h2>'
        local grab
        for grab in "${TEST_GRABS[@]}"; do
            IFS='|' read -r name file caption <<<"$grab"
            caption=$(html_escape "$caption")
            if [ -f "$BUILD/tests/grabs/$file" ]; then
                cp "$BUILD/tests/grabs/$file" "$OUT/$file"
                echo "<figure><img src=\"$file\" alt=\"$name\"><figcaption><b>$name</b>: $caption</figcaption></figure>"
            else
                echo "<figure class=\"pending\"><figcaption><b>$name</b>: $caption: run the tests first</figcaption></figure>"
            fi
        done
        echo '</body></html>'
    } >"$OUT/index.html"
}

# The README shows three of the pictures, narrowed and in 256 colours so the repository stays small.
README_SHOTS=("home|home" "results-list|search-results" "play|library-player")
readme_pictures() {
    local row shot name
    mkdir -p "$ROOT/docs/pictures"
    for row in "${README_SHOTS[@]}"; do
        IFS='|' read -r shot name <<<"$row"
        [ -f "$OUT/$shot.png" ] || fail "no picture $shot.png for the README"
        convert "$OUT/$shot.png" -resize 800x -strip -colors 256 "PNG8:$ROOT/docs/pictures/$name.png"
    done
    log "README pictures in $ROOT/docs/pictures"
}

[ "$MODE" = tour ] && rm -rf "$OUT"
pending=()
walked=0
for row in "${STEPS[@]}"; do
    IFS='|' read -r name status caption <<<"$row"
    if [ -n "$ONLY_STEPS" ] && [ "$name" != start ] && [[ ",$ONLY_STEPS," != *",$name,"* ]]; then
        continue
    fi
    if [ "$status" != on ]; then
        pending+=("$name")
        continue
    fi
    CURRENT_STEP=$name
    walked=$((walked + 1))
    log "step $name: $caption"
    "step_${name//-/_}"
done
# The last program's own quit is a step too: a crash on the way out must not pass.
CURRENT_STEP=quit
stop_program
CURRENT_STEP=""
for name in "${pending[@]}"; do log "PENDING $name: $(caption_of "$name")"; done
if [ "$MODE" = tour ]; then
    write_index
    log "pictures and index.html in $OUT"
    if [ "$README_PICTURES" = 1 ]; then readme_pictures; fi
fi
log "done: ${walked} steps passed, ${#pending[@]} pending"
