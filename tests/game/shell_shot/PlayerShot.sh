# What the screenshot tests of the player share: a project made from the default project, the
# player started on it with its main window found, and its close by Escape. Sourced by the
# tests with the player, the build folder and the work folder; the project is removed and a
# player still running is ended when the test exits.
#   source PlayerShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
set -euo pipefail
exe=$1 build=$2 work=$3
mkdir -p "$work"
project=$(mktemp -d "$work/project.XXXXXX")
pid=""
win=""
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$project"
}
trap cleanup EXIT
# The player is started through exitcode_run (built beside it), whose status is the one the
# player ended with: Wine may kill the player's unix process on a busy machine when it lingers
# after the player has ended, and the shell would see that as a failure.
runner="$(dirname "$exe")/exitcode_run.exe"
exe_win=$(winepath -w "$exe" 2>/dev/null)
cp -r "$build/default" "$project/default"
cp -r "$build/default" "$project/data"
cp -r "$build/bmp" "$build/wave" "$build/System.ini" "$project/"

# The player ended before its window showed: what it ended with and what it logged, beside
# the errors that Wine reported for this start (tools/run-alone has Wine report the errors of
# its environment, such as a desktop that could load no display driver), then the test fails.
player_ended_early() {
    local rc=0
    wait "$pid" || rc=$?
    pid=""
    echo "the player ended before its window showed (exit code $rc)"
    local f
    for f in "$project"/Report_Game.txt "$project"/EC_Game.txt "$project"/player.out; do
        [ -f "$f" ] || continue
        echo "--- $(basename "$f"):"
        tail -n 40 "$f" | iconv -f CP932 -t UTF-8 2>/dev/null || tail -n 40 "$f"
    done
    echo "--- Wine's errors of this start:"
    grep -a 'err:' "$project/player.out" 2>/dev/null | tr -d '\r' || echo "(none)"
    exit 1
}

# Starts the player in the project and finds its main window (the visible window of at least
# 640 x 480) into $win. The test has its X server and Wine server to itself (tools/run-alone),
# so no other player's window or instance mutex is in the way; a test that starts the player a
# second time has waited for the first to end.
start_player() {
    cd "$project"
    wine "$runner" "$exe_win" >"$project/player.out" 2>&1 &
    pid=$!
    for _ in $(seq 1 600); do
        for w in $(xdotool search --onlyvisible --classname korvane_game.exe 2>/dev/null || true); do
            local geo
            # A window found can be gone before its geometry is read: it is then no candidate,
            # not the silent end of the script that errexit would make of the failed read.
            geo=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p') || geo=""
            set -- $geo
            if [ "${1:-0}" -ge 640 ] && [ "${2:-0}" -ge 480 ]; then win=$w; break; fi
        done
        [ -n "$win" ] && return 0
        kill -0 "$pid" 2>/dev/null || player_ended_early
        sleep 0.1
    done
    echo "no player window"
    exit 1
}

# Fails the test unless the player is still running; $1 says what it has not shown yet.
still_running() {
    kill -0 "$pid" 2>/dev/null || { echo "the player ended before $1"; exit 1; }
}

# Escape closes the player, which must end without an error; $1 is the shot kept when it does
# not end. The key goes down and up in one call: the player closes at the press, and a release
# sent after its window has gone would leave Escape held for the next program on the display.
close_with_escape() {
    xdotool key --window "$win" Escape 2>/dev/null || true
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        import -window "$win" "$work/$1" || true
        echo "Escape did not close the player"
        exit 1
    fi
    wait "$pid" || { pid=""; echo "the player ended with an error"; exit 1; }
    pid=""
}

# Escape in a stage asks before closing: the question is answered with Space on its focused
# default button, and the player must end without an error. A button clicks at the key's
# release, so the release is read before the box and the player go; Enter would close them at
# the press and leave its release unread, and the display's shared key state would then hold
# Enter down for the next program, whose dialogs would take it as their default button.
quit_from_stage() {
    xdotool key --window "$win" Escape
    local w
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        for w in $(xdotool search --onlyvisible --classname korvane_game.exe 2>/dev/null || true); do
            [ "$w" != "$win" ] && xdotool key --window "$w" space 2>/dev/null || true
        done
        sleep 0.3
    done
    kill -0 "$pid" 2>/dev/null && { echo "the player did not close"; exit 1; }
    wait "$pid" || { pid=""; echo "the player ended with an error"; exit 1; }
    pid=""
}

# The number of pixels of the shot $1 inside the rectangle $2 (WxH+X+Y, in the window's
# picture) within the fuzz $4 (a percentage) of the colour $3 ("rgb(r,g,b)").
colour_count() {
    convert "$1" -crop "$2" +repage -fuzz "$4" -fill 'rgb(255,0,255)' -opaque "$3" \
        -fill black +opaque 'rgb(255,0,255)' -fill white -opaque 'rgb(255,0,255)' \
        -format '%[fx:round(mean*w*h)]' info:
}

# Waits (at most a minute) until the window shows a stage: the ground blocks along the bottom
# (earth colours where the loading picture is blue) and the sky of the background above. The
# last shot is $work/$1.
wait_for_stage() {
    local ground=0 sky=0 ww wh
    for _ in $(seq 1 60); do
        sleep 1
        import -window "$win" "$work/$1"
        read -r ww wh < <(identify -format '%w %h\n' "$work/$1")
        ground=$(convert "$work/$1" -gravity south -crop "$((ww - 8))x16+0+6" +repage \
                 -format '%[fx:mean.r > mean.b + 0.15 ? 1 : 0]' info:)
        sky=$(convert "$work/$1" -gravity north -crop "$((ww - 8))x100+0+120" +repage \
              -format '%[fx:mean.b > mean.r + 0.2 ? 1 : 0]' info:)
        [ "$ground" = 1 ] && [ "$sky" = 1 ] && return 0
        still_running "it showed the stage"
    done
    echo "the stage never showed"
    exit 1
}

# The 640 x 480 picture of the window (its frame cut off) into $work/$1.
frame=""
picture() {
    if [ -z "$frame" ]; then
        local ww wh
        read -r ww wh < <(import -window "$win" png:- | identify -format '%w %h\n' -)
        frame="640x480+$(((ww - 640) / 2))+$((wh - 480))"
    fi
    import -window "$win" miff:- | convert - -crop "$frame" +repage "$work/$1"
}

# The bounding box (W H X Y, in the picture) and the count of the pixels of the colour $6 in the
# rectangle of width $2, height $3 at ($4, $5) of the picture $1, for each of the rectangles and
# colours that follow in sixes ($7 on: width, height, x, y, colour); one line each, W 0 when
# there are none.
colour_boxes() {
    local pic=$1 args=()
    shift
    while [ $# -ge 5 ]; do
        args+=(\( +clone -crop "${1}x${2}+${3}+${4}" +repage -fill black +opaque "$5" -fill white -opaque "$5"
               -format "%@ %[fx:round(mean*w*h)] ${3} ${4}\n" -write info: +delete \))
        shift 5
    done
    convert "$pic" "${args[@]}" null: 2>/dev/null |
        awk '{ split($1, g, /[x+]/); print g[1], g[2], g[3] + $3, g[4] + $4, $2 }'
}

# Presses the key $1 again and again (each press held a while) until "$2 ..." succeeds: a menu
# reports a button only in the frame it goes down, and a press in a frame that does not take
# it yet (a fade, the clear's first frames) is spent.
press_until() {
    local key=$1 n
    shift
    for n in $(seq 1 30); do
        xdotool keydown --window "$win" "$key"
        local i
        for i in $(seq 1 10); do
            if "$@"; then
                xdotool keyup --window "$win" "$key"
                return 0
            fi
            sleep 0.1
        done
        xdotool keyup --window "$win" "$key"
        still_running "the key $key took effect"
        "$@" && return 0
        sleep 0.3
    done
    return 1
}

# Waits (at most about a minute) until the command "$1 ..." succeeds; fails when it never did.
wait_until() {
    local i
    for i in $(seq 1 240); do
        "$@" && return 0
        still_running "the awaited sight"
        sleep 0.25
    done
    return 1
}
