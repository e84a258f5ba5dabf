#!/usr/bin/env bash
# The hero riding the sample stage's lift, in the real player: a replay of a run that lands on
# the lift and stands on it (written into the project by sample_lift_replay.exe, the player's
# own replay code over the headless play) is chosen from the title's replay list and played
# back; the screen must show the hero standing on the lift's deck while the lift is over the
# spikes of the pit (HeroOnLift.png). A replay repeats its run frame for frame at any frame
# rate, so the ride needs no steering here.
#   SampleLiftRide.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
#                     <sample_lift_replay.exe>
source "$(dirname "$0")/PlayerShot.sh" "$1" "$2" "$3"
source "$(dirname "$0")/TitleLists.sh"
gen=$4
rm -f "$work"/*.png
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=/' "$project/System.ini"
mkdir -p "$project/user_data/rplk"
replay=$(cd "$project" && wine "$runner" "$(winepath -w "$gen" 2>/dev/null)" 2>&1 | tr -d '\r') || { echo "no replay written: $replay"; exit 1; }
echo "replay: $replay"
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

open_list 4 replay
press_until z stage_start || fail "the replay did not start"

# One look: the hero's blue above the lift's deck (its yellow top edge at picture y 352), and
# the spikes along the floor row.
on_lift() {
    picture Look.png
    local hw hh hx hy hn lw lh lx ly ln sw sh sx sy sn
    { read -r hw hh hx hy hn; read -r lw lh lx ly ln; read -r sw sh sx sy sn; } < <(colour_boxes "$work/Look.png" \
        640 70 0 284 '#336DFF' 640 9 0 346 '#FFDB55' 640 24 0 452 '#CACACA')
    echo "hero $hn pixels at ${hx},${hy} ${hw}x${hh}; lift $ln at ${lx},${ly} ${lw}x${lh}; spikes $sn from $sx width $sw"
    [ "$hn" -ge 40 ] && [ "$ln" -ge 10 ] && [ "$sn" -ge 20 ] || return 1
    # The hero stands on the deck: its picture ends just above the deck's top edge and lies
    # within the lift's width.
    [ $((hy + hh)) -le "$ly" ] && [ $((hy + hh)) -ge $((ly - 12)) ] || return 1
    [ "$hx" -ge $((lx - 8)) ] && [ $((hx + hw)) -le $((lx + lw + 8)) ] || return 1
    # The lift is over the pit: the middle of the deck lies over the spikes.
    local mid=$((lx + lw / 2))
    [ "$mid" -ge "$sx" ] && [ "$mid" -le $((sx + sw)) ]
}
wait_until on_lift || fail "the hero was never seen on the lift over the pit"
cp "$work/Look.png" "$work/HeroOnLift.png"
echo "the hero rides the lift over the pit (HeroOnLift.png)"
quit_from_stage
