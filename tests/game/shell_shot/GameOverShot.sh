#!/usr/bin/env bash
# A run of the default project lost: the sample stage chosen from the free list (the only file
# of the project's stage folder here) is played with the System record's three lives, walking
# right into the enemies and the spikes until the lives are gone; the game-over word then shows
# over the stage (GameOver.png), and decide goes back to the title.
#   GameOverShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
source "$(dirname "$0")/PlayerShot.sh" "$@"
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=/' "$project/System.ini"
find "$project/data/stgk" -maxdepth 1 -type f ! -name 'Sample.stgk_*' -delete
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
press() { xdotool keydown --window "$win" "$1"; sleep "${2:-0.15}"; xdotool keyup --window "$win" "$1"; sleep 0.3; }

# The title with its menu (yellow title letters at the top of the picture).
title=0
for _ in $(seq 1 60); do
    sleep 1
    import -window "$win" "$work/Title.png"
    read -r ww wh < <(identify -format '%w %h\n' "$work/Title.png")
    top=$((wh - 480)) left=$(((ww - 640) / 2))
    title=$(convert "$work/Title.png" -crop "400x70+$((left + 120))+$((top + 95))" +repage -format '%[fx:int(mean.r*100)]' info:)
    [ "$title" -ge 30 ] && break
    still_running "the title"
done
[ "$title" -ge 30 ] || { echo "no title"; exit 1; }
rect() { echo "${3}x${4}+$((left + $1))+$((top + $2))"; }
sleep 1
# "フリー" is the fourth entry of the title menu; its list holds the sample stage alone.
for _ in 1 2 3; do press Down; done
press z
sleep 2
press z
wait_for_stage Stage.png

# Right, held: the walker and the spikes take the lives one after the other.
over=0
for _ in $(seq 1 120); do
    # Pressed anew each second: a key held through the banners of a new try stays unread.
    xdotool keyup --window "$win" Right
    xdotool keydown --window "$win" Right
    sleep 1
    import -window "$win" "$work/GameOver.png"
    over=$(colour_count "$work/GameOver.png" "$(rect 248 224 144 32)" 'rgb(230,40,40)' 6%)
    [ "$over" -ge 150 ] && break
    still_running "the game over"
done
xdotool keyup --window "$win" Right
echo "game-over word pixels: $over"
[ "$over" -ge 150 ] || { close_with_escape AfterQuit.png; echo "no game over"; exit 1; }
# Decide leads to the title, where Escape closes the player without a question.
press z
sleep 3
close_with_escape AfterQuit.png
