#!/usr/bin/env bash
# The default project's sample stage as a player meets it (FreeStage opens it at once).
#   pit:  walking right (after a shot on X for the walking slime), the pit shows its spikes
#         along the floor row and the lift over it is drawn with its deck (PitAndLift.png);
#   shot: X fires the hero's shot, seen in flight along the hero's row (ShotInFlight.png).
# Key events reach the player's polling unevenly: keys are held a while, and a try that ends
# without the sight (the hero lost on the way) is played again, up to three times.
#   SampleShots.sh <Korvane_Game.exe> <build folder with the default project> <work folder> <pit|shot>
source "$(dirname "$0")/PlayerShot.sh" "$1" "$2" "$3"
mode=$4
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=data\\stgk\\Sample.stgk_980/' "$project/System.ini"
grep -q '^FreeStage=data' "$project/System.ini" || { echo "System.ini has no FreeStage line"; exit 1; }
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
wait_for_stage Stage.png
# The 640 x 480 picture within the window: the window's frame is above it.
read -r ww wh < <(identify -format '%w %h\n' "$work/Stage.png")
top=$((wh - 480)) left=$(((ww - 640) / 2))
rect() { echo "${3}x${4}+$((left + $1))+$((top + $2))"; }
press() { xdotool keydown --window "$win" "$1"; sleep "${2:-0.3}"; xdotool keyup --window "$win" "$1"; }

if [ "$mode" = shot ]; then
    # The energy ball (palette cyan) along the hero's row of the floor (picture y 416).
    shot=0
    for _ in $(seq 1 8); do
        press x
        for _ in $(seq 1 6); do
            sleep 0.1
            import -window "$win" "$work/ShotInFlight.png"
            shot=$(colour_count "$work/ShotInFlight.png" "$(rect 0 400 640 48)" 'rgb(102,219,255)' 3%)
            [ "$shot" -ge 12 ] && break 2
        done
        still_running "the shot"
    done
    echo "shot pixels: $shot"
    close_with_escape AfterQuit.png
    [ "$shot" -ge 12 ] || { echo "no shot in flight"; exit 1; }
    exit 0
fi

# The spikes (palette light grey, the lower half of the floor row) and the lift (its yellow
# top edge, a band around picture y 352) on the screen at once.
spikes=0 lift=0
for _ in 1 2 3; do
    sleep 3  # the banners of the try
    press x
    xdotool keydown --window "$win" Right
    for _ in $(seq 1 50); do
        sleep 0.2
        import -window "$win" "$work/PitAndLift.png"
        spikes=$(colour_count "$work/PitAndLift.png" "$(rect 0 452 640 24)" 'rgb(202,202,202)' 3%)
        lift=$(colour_count "$work/PitAndLift.png" "$(rect 0 340 640 24)" 'rgb(255,219,85)' 3%)
        [ "$spikes" -ge 100 ] && [ "$lift" -ge 24 ] && break 2
        still_running "the pit"
    done
    xdotool keyup --window "$win" Right
done
xdotool keyup --window "$win" Right
echo "spike pixels: $spikes, lift edge pixels: $lift"
close_with_escape AfterQuit.png
[ "$spikes" -ge 100 ] || { echo "the pit shows no spikes"; exit 1; }
[ "$lift" -ge 24 ] || { echo "the lift is not drawn"; exit 1; }
