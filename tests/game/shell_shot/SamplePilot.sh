# The sample stage played through the real player by what its screen shows, whatever its frame
# rate: the rules and numbers of cSamplePilot (tests/game/stage_draw/SampleRun.h, proven there
# headless with the screen seen late and presses of any length). Sourced after PlayerShot.sh.
#
# Positions are play pixels from the left edge of the pit: the hero's picture (its blue, whose
# middle lies HERO_BLUE_OFFSET right of the hero's x; the view keeps the hero in the middle of
# the picture whenever the pit is in sight) and the lift's picture (its yellow top edge, one
# pixel in from its left) against the spikes (one pixel in from the pit's edge).
PILOT_BURSTS_END=-200
PILOT_TAKEOFF_MIN=-84
PILOT_TAKEOFF_MAX=-63
PILOT_LIFT_AWAY=61
HERO_BLUE_OFFSET=4

# One look at the screen: hero (the hero's position, or "far" while the pit is out of sight),
# still (1 when the hero and the view stood the same at the look before), lift_seen and lift.
# The picture is kept as $work/Look.png, and the last 30 as Pilot-NN.png for a run that went
# wrong.
last_look=""
looks=0
look() {
    picture Look.png
    cp "$work/Look.png" "$work/Pilot-$((looks % 30)).png"
    looks=$((looks + 1))
    local hw hh hx hy hn sw sh sx sy sn lw lh lx ly ln
    { read -r hw hh hx hy hn; read -r sw sh sx sy sn; read -r lw lh lx ly ln; } < <(colour_boxes "$work/Look.png" \
        80 78 280 372 '#336DFF' 640 24 0 452 '#CACACA' 640 9 0 346 '#FFDB55')
    hero=far
    [ "$hn" -ge 40 ] && [ "$sn" -ge 20 ] && [ "$sx" -gt 0 ] && hero=$(awk "BEGIN { print $hx + $hw / 2 - $HERO_BLUE_OFFSET - ($sx - 1) }")
    lift_seen=0
    lift=0
    if [ "$ln" -ge 10 ] && [ "$sn" -ge 20 ] && [ "$sx" -gt 0 ]; then
        lift_seen=1
        lift=$((lx - 1 - (sx - 1)))
    fi
    local now="$hn $hx $hw $sx"
    still=0
    [ "$now" = "$last_look" ] && still=1
    last_look=$now
    echo "look $looks: hero $hero still $still lift $lift_seen $lift (hero $hn pixels at $hx+$hw, spikes from $sx)"
}

# Whether the screen shows the hero off the floor: its blue above the band it stands in.
hero_in_air() {
    picture Air.png
    local w h x y n
    read -r w h x y n < <(colour_boxes "$work/Air.png" 120 72 260 300 '#336DFF')
    [ "${n:-0}" -ge 20 ]
}

# A press of the key $1 for $2 seconds, with an X shot fired on the way when $3 is "shoot" (the
# bursts, which meet the walking slime; the steps near the pit fire nothing, so that no sound
# keeps the player's window from taking the key's release).
step() {
    xdotool keydown --window "$win" "$1"
    [ "${3:-}" = shoot ] && xdotool keydown --window "$win" x
    sleep "$2"
    [ "${3:-}" = shoot ] && xdotool keyup --window "$win" x
    xdotool keyup --window "$win" "$1"
}

lt() { awk "BEGIN { exit !($1 < $2) }"; }

# Walks the hero to the place before the pit whose jump always clears, and jumps over the pit
# once the lift is away; the right arrow is left held. Fails after too many looks (the hero
# lost on the way).
pilot_jump() {
    last_look=""
    local i
    for i in $(seq 1 600); do
        look
        still_running "the jump over the pit"
        [ "$still" = 1 ] || { sleep 0.1; continue; }
        if [ "$hero" = far ] || lt "$hero" "$PILOT_BURSTS_END"; then
            step Right 0.3 shoot
        elif lt "$hero" "$PILOT_TAKEOFF_MIN"; then
            step Right 0.05
        elif lt "$PILOT_TAKEOFF_MAX" "$hero"; then
            step Left 0.05
        elif [ "$lift_seen" = 1 ] && [ "$lift" -ge "$PILOT_LIFT_AWAY" ]; then
            echo "jump from $hero with the lift at $lift"
            # Z goes down first and the right arrow with it, in one call: a frame that saw the
            # arrow alone would walk the hero on towards the edge, and two calls on a busy machine
            # can lie a third of a second apart, enough to walk it into the spikes before it
            # jumps. A jump taken a frame or two before the arrow still clears the pit.
            xdotool keydown --window "$win" z Right
            # A frame takes the jump only when it sees Z down, and on a busy machine the frames
            # come as much as half a second apart: Z stays down until the screen shows the hero
            # in the air (the jump is the same however long Z is held).
            sleep 0.2
            local k
            for k in $(seq 1 40); do
                hero_in_air && break
                sleep 0.1
            done
            xdotool keyup --window "$win" z
            return 0
        else
            sleep 0.1
        fi
    done
    echo "the hero never reached the jump (last seen at $hero)"
    return 1
}
