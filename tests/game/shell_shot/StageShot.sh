#!/usr/bin/env bash
# The sample stage in the player's window: with FreeStage naming it in System.ini the player
# opens straight into the stage, which must show its pictures (the background, the blocks of
# the floor, the hero and the status bar), not a flat colour. The shot is kept beside the test
# as StageWindow.png, and the player's report must log no failed picture load.
#   StageShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
set -euo pipefail
exe=$1 build=$2 work=$3
mkdir -p "$work"
project=$(mktemp -d "$work/project.XXXXXX")
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$project"
}
trap cleanup EXIT
cp -r "$build/default" "$project/default"
cp -r "$build/default" "$project/data"
cp -r "$build/bmp" "$build/wave" "$build/System.ini" "$project/"
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=data\\stgk\\Sample.stgk_980/' "$project/System.ini"
grep -q '^FreeStage=data' "$project/System.ini" || { echo "System.ini has no FreeStage line"; exit 1; }
cd "$project"
wine "$exe" >/dev/null 2>&1 &
pid=$!

win=""
for _ in $(seq 1 600); do
    for w in $(xdotool search --onlyvisible --classname korvane_game.exe 2>/dev/null || true); do
        geo=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
        set -- $geo
        if [ "${1:-0}" -ge 640 ] && [ "${2:-0}" -ge 480 ]; then win=$w; break; fi
    done
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the player ended before its window showed"; exit 1; }
    sleep 0.1
done
[ -n "$win" ] || { echo "no player window"; exit 1; }

# The fade-in and the banners take about three seconds; the stage is drawn from the fade on.
# Shots until the lower half (floor, hero, blocks) holds many colours, for at most a minute.
colours=0
for _ in $(seq 1 60); do
    sleep 1
    import -window "$win" "$work/StageWindow.png"
    read -r ww wh < <(identify -format '%w %h\n' "$work/StageWindow.png")
    colours=$(convert "$work/StageWindow.png" -gravity south -crop "${ww}x$((wh / 2))+0+0" +repage -format '%k' info:)
    [ "$colours" -ge 12 ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the player ended before it showed the stage"; exit 1; }
done
echo "window $win ${ww}x${wh}, $colours colours in its lower half"

xdotool key --window "$win" Escape
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the player did not end on Escape"; exit 1; fi
wait "$pid" || { echo "the player ended with an error"; exit 1; }
pid=""
[ "$colours" -ge 12 ] || { echo "the stage shows no pictures"; exit 1; }
if [ -f Report_Game.txt ] && iconv -f CP932 -t UTF-8 Report_Game.txt | grep -e '読み込みに失敗' -e '読み込み失敗'; then
    echo "a picture failed to load"
    exit 1
fi
