#!/usr/bin/env bash
# The sample stage as the screen shows it: System.ini's FreeStage names the default project's
# sample stage, so the player opens straight into the stage scene. After the start banners the
# window must show the stage (background, blocks, hero, status bar), kept as GameStage.png.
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
cd "$project"
ls data/stgk/Sample.stgk_* >/dev/null || { echo "no sample stage in the default project"; exit 1; }
# FreeStage names the stage file; the player takes its newest version.
if grep -q '^FreeStage=' System.ini; then
    sed -i 's/^FreeStage=.*/FreeStage=data\\stgk\\Sample.stgk_980\r/' System.ini
else
    printf 'FreeStage=data\\stgk\\Sample.stgk_980\r\n' >> System.ini
fi
grep -a '^FreeStage=' System.ini
wine "$exe" >/dev/null 2>&1 &
pid=$!

# The main window: the player's visible window of at least 640 x 480.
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

# The start-up goes on after the window shows: shots until the window's middle holds a
# picture, for at most a minute; then the banners' time (two times 79 frames) and a last shot.
colours=0
for _ in $(seq 1 60); do
    import -window "$win" "$work/GameStage.png"
    read -r ww wh < <(identify -format '%w %h\n' "$work/GameStage.png")
    colours=$(convert "$work/GameStage.png" -gravity center -crop "$((ww - 80))x$((wh - 120))+0+10" +repage \
              -format '%k' info:)
    [ "$colours" -ge 4 ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the player ended before it showed a picture"; exit 1; }
    sleep 1
done
sleep 5
import -window "$win" "$work/GameStage.png"
colours=$(convert "$work/GameStage.png" -gravity center -crop "$((ww - 80))x$((wh - 120))+0+10" +repage \
          -format '%k' info:)
echo "window $win ${ww}x${wh}, $colours colours in its middle"

xdotool key --window "$win" Escape
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the player did not end on Escape"; exit 1; fi
wait "$pid" || { echo "the player ended with an error"; exit 1; }
pid=""
[ "$colours" -ge 4 ] || { echo "the window shows no stage"; exit 1; }
