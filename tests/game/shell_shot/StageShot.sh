#!/usr/bin/env bash
# The sample stage in the player's window: with FreeStage naming it in System.ini the player
# opens straight into the stage, which must show its pictures (the background, the blocks of
# the floor, the hero and the status bar), not a flat colour. The shot is kept beside the test
# as StageWindow.png, and the player's report must log no failed picture load.
#   StageShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
source "$(dirname "$0")/PlayerShot.sh" "$@"
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=data\\stgk\\Sample.stgk_980/' "$project/System.ini"
grep -q '^FreeStage=data' "$project/System.ini" || { echo "System.ini has no FreeStage line"; exit 1; }
start_player

# The loading picture shows first; then the fade-in and the banners. The stage is there when
# the picture's last rows are the ground blocks of the floor (earth colours, where the loading
# picture is blue), the sky of the background layer fills the upper part, and the lower half
# holds the hero, the enemies, items and blocks in many colours. Shots for at most a minute.
colours=0
ground=0
sky=0
for _ in $(seq 1 60); do
    sleep 1
    import -window "$win" "$work/StageWindow.png"
    read -r ww wh < <(identify -format '%w %h\n' "$work/StageWindow.png")
    colours=$(convert "$work/StageWindow.png" -gravity south -crop "${ww}x$((wh / 2))+0+0" +repage -format '%k' info:)
    ground=$(convert "$work/StageWindow.png" -gravity south -crop "$((ww - 8))x16+0+6" +repage \
             -format '%[fx:mean.r > mean.b + 0.15 ? 1 : 0]' info:)
    sky=$(convert "$work/StageWindow.png" -gravity north -crop "$((ww - 8))x100+0+120" +repage \
          -format '%[fx:mean.b > mean.r + 0.2 ? 1 : 0]' info:)
    [ "$colours" -ge 12 ] && [ "$ground" = 1 ] && [ "$sky" = 1 ] && break
    still_running "it showed the stage"
done
echo "window $win ${ww}x${wh}, $colours colours in its lower half, ground row $ground, sky $sky"

close_with_escape AfterQuit.png
[ "$colours" -ge 12 ] && [ "$ground" = 1 ] && [ "$sky" = 1 ] || { echo "the stage shows no pictures"; exit 1; }
if [ -f Report_Game.txt ] && iconv -f CP932 -t UTF-8 Report_Game.txt | grep -i -e '\.bmp.*読み込み'; then
    echo "a picture failed to load"
    exit 1
fi
