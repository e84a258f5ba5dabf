#!/usr/bin/env bash
# The player's title menu under Wine: after the loading picture the title shows its menu with
# the cursor (TitleMenu.png), and Escape there closes the player with no question. (The menu's
# keys are driven headless in tests/game/shell_scenes: key events sent by xdotool reach the
# player's key polling unevenly.)
#   TitleMenuShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
source "$(dirname "$0")/PlayerShot.sh" "$@"
# The title, not a stage opened directly.
sed -i 's/^FreeStage=.*/FreeStage=/' "$project/System.ini"
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

# The number of colours in a part of the window: WxH+X+Y of the 640 x 480 picture.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
shot() { import -window "$win" "$work/$1"; }
# The title with its menu, after the loading picture: the yellow title letters in the upper
# part of the picture, and the menu's rows below the middle.
menu=0
title=0
for _ in $(seq 1 60); do
    shot TitleMenu.png
    title=$(convert "$work/TitleMenu.png" -crop 400x70+120+95 +repage -format '%[fx:int(mean.r*100)]' info:)
    menu=$(colours "$work/TitleMenu.png" 200x200+192+260)
    [ "$title" -ge 30 ] && [ "$menu" -ge 3 ] && break
    still_running "the title"
    sleep 1
done
[ "$title" -ge 30 ] && [ "$menu" -ge 3 ] || { echo "no title menu (title $title, menu $menu)"; exit 1; }
sleep 1
shot TitleMenu.png

echo "title $title, menu $menu colours"
# On the title the player closes with no question.
close_with_escape AfterQuit.png
