#!/usr/bin/env bash
# The player's window at zoom 2 (a client of 1280 x 960, as a right click or a saved
# user_data\Window.dat gives it) in Direct3D ($4 = 1) and in DirectDraw ($4 = 0): the title
# must show scaled to twice its size, and go on changing frame by frame (the cursor moves with
# the arrow key), not stand frozen or black. The screen of the test's display is smaller than
# the window, so the shots are of the part of the window on the screen. The shots are kept
# beside the test as Zoom2Title.png and Zoom2Moved.png.
# With a fifth argument 1 DirectDraw runs with DD_VideoStretch=1.
#   ZoomShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder> <Direct3D> [<DD_VideoStretch>]
source "$(dirname "$0")/PlayerShot.sh" "$1" "$2" "$3"
d3d=$4
stretch=${5:-0}
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=/' "$project/System.ini"
sed -i "s/^Direct3D=[^\t\r]*/Direct3D=$d3d/" "$project/System.ini"
sed -i "s/^DD_VideoStretch=[^\t\r]*/DD_VideoStretch=$stretch/" "$project/System.ini"
grep -q "^Direct3D=$d3d" "$project/System.ini" || { echo "System.ini has no Direct3D line"; exit 1; }
# Window.dat: the record file of five values (x, y, client width, client height, maximized).
mkdir -p "$project/user_data"
python3 -c 'import struct, sys; open(sys.argv[1], "wb").write(struct.pack("<8i", 980, 5, 0, 0, 1280, 960, 0, 0))' \
    "$project/user_data/Window.dat"
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

# The visible part of the window, in screen coordinates.
read -r sw sh < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$win")"
vx=$((X < 0 ? 0 : X)) vy=$((Y < 0 ? 0 : Y))
vw=$((X + WIDTH > sw ? sw - vx : X + WIDTH - vx)) vh=$((Y + HEIGHT > sh ? sh - vy : Y + HEIGHT - vy))
echo "window $win at $X,$Y ${WIDTH}x${HEIGHT}, visible ${vw}x${vh}"
[ "$WIDTH" -ge 1280 ] && [ "$HEIGHT" -ge 960 ] || { echo "the window is not at zoom 2"; exit 1; }
shot() { import -window root -crop "${vw}x${vh}+${vx}+${vy}" +repage "$work/$1"; }

# The client's top-left corner within the window: the window's height beyond 960 is its frame.
top=$((HEIGHT - 960)) left=$(((WIDTH - 1280) / 2))
# Twice the title letters of the 640 x 480 picture (400 x 70 at 120, 95): yellow, seen in the
# part of the doubled letters that lies on the screen; the picture's right half (at 1x this
# region holds nothing of it) has the sky and the letters.
title=0
for _ in $(seq 1 60); do
    sleep 1
    shot Zoom2Title.png
    # The share (in percent) of the letters' yellow pixels: red well above blue.
    title=$(convert "$work/Zoom2Title.png" -crop "$((vw - 260 - left))x130+$((260 + left))+$((195 + top))" +repage \
            -fx 'r > b + 0.2 ? 1 : 0' -format '%[fx:int(mean*100)]' info:)
    [ "$title" -ge 15 ] && break
    still_running "the zoomed title"
done
echo "title letters at zoom 2: $title"
[ "$title" -ge 15 ] || { close_with_escape AfterQuit.png; echo "the title is not drawn at twice its size"; exit 1; }

# Frames go on: the arrow key moves the title menu's cursor (the menu's rows lie at y 260 to
# 460 of the picture, 520 to 920 zoomed), so the visible part of the menu changes.
menu="$((vw - left - 384 < 400 ? vw - left - 384 : 400))x$((vh - top - 520))+$((384 + left))+$((520 + top))"
moved=0
for _ in $(seq 1 10); do
    convert "$work/Zoom2Title.png" -crop "$menu" +repage "$work/menu_before.png"
    xdotool keydown --window "$win" Down; sleep 0.2; xdotool keyup --window "$win" Down
    sleep 1
    shot Zoom2Moved.png
    convert "$work/Zoom2Moved.png" -crop "$menu" +repage "$work/menu_after.png"
    diff=$(compare -metric AE "$work/menu_before.png" "$work/menu_after.png" null: 2>&1 || true)
    [ "${diff%% *}" -gt 50 ] 2>/dev/null && { moved=1; break; }
    cp "$work/Zoom2Moved.png" "$work/Zoom2Title.png"
    still_running "the menu moved"
done
echo "menu changed at zoom 2: $moved"
close_with_escape AfterQuit.png
[ "$moved" = 1 ] || { echo "the zoomed picture stands still"; exit 1; }
