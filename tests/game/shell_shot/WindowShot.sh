#!/usr/bin/env bash
# The player's window as the screen shows it: started under Wine on a project made from the
# default project, it must show the title (or loading) picture, not a blank window. The shot is
# kept beside the test as GameWindow.png.
#   WindowShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
source "$(dirname "$0")/PlayerShot.sh" "$@"
start_player

# The start-up goes on after the window shows: shots until the window's middle holds a
# picture (the loading picture first, then the title), for at most a minute.
colours=0
for _ in $(seq 1 60); do
    import -window "$win" "$work/GameWindow.png"
    read -r ww wh < <(identify -format '%w %h\n' "$work/GameWindow.png")
    colours=$(convert "$work/GameWindow.png" -gravity center -crop "$((ww - 80))x$((wh - 120))+0+10" +repage \
              -format '%k' info:)
    [ "$colours" -ge 4 ] && break
    still_running "it showed a picture"
    sleep 1
done
echo "window $win ${ww}x${wh}, $colours colours in its middle"

close_with_escape AfterQuit.png
[ "$colours" -ge 4 ] || { echo "the window shows no picture"; exit 1; }
