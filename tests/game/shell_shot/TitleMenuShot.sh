#!/usr/bin/env bash
# The player's title menu under Wine: after the loading picture the title shows its menu with
# the cursor (TitleMenu.png), and Escape there closes the player with no question. (The menu's
# keys are driven headless in tests/game/shell_scenes: key events sent by xdotool reach the
# player's key polling unevenly.)
#   TitleMenuShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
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
# The title, not a stage opened directly.
sed -i 's/^FreeStage=.*/FreeStage=/' "$project/System.ini"
cd "$project"
# The player of the test before may still be closing (its window, its instance mutex): one
# player at a time, with a moment for Wine to let the old instance go.
for _ in $(seq 1 100); do
    pgrep -f -i 'korvane_game\.exe' >/dev/null || break
    sleep 0.1
done
sleep 3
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
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

# The number of colours in a part of the window: WxH+X+Y of the 640 x 480 picture.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
shot() { import -window "$win" "$work/$1"; }
# A key held for a few frames, then a pause for the menu to answer. The window may be gone before the key is let go (quit closes at the press).
press() {
    xdotool keydown --window "$win" "$1" 2>/dev/null || true
    sleep 0.15
    xdotool keyup --window "$win" "$1" 2>/dev/null || true
    sleep 0.35
}

# The title with its menu, after the loading picture: the yellow title letters in the upper
# part of the picture, and the menu's rows below the middle.
menu=0
title=0
for _ in $(seq 1 60); do
    shot TitleMenu.png
    title=$(convert "$work/TitleMenu.png" -crop 400x70+120+95 +repage -format '%[fx:int(mean.r*100)]' info:)
    menu=$(colours "$work/TitleMenu.png" 200x200+192+260)
    [ "$title" -ge 30 ] && [ "$menu" -ge 3 ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the player ended before the title"; exit 1; }
    sleep 1
done
[ "$title" -ge 30 ] && [ "$menu" -ge 3 ] || { echo "no title menu (title $title, menu $menu)"; exit 1; }
sleep 1
shot TitleMenu.png

echo "title $title, menu $menu colours"
# On the title the player closes with no question.
press Escape
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then shot AfterQuit.png; echo "Escape on the title did not close the player"; exit 1; fi
wait "$pid" || { echo "the player ended with an error"; exit 1; }
pid=""
