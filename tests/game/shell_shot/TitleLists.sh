# The title, its menu and the player's lists as the screen shows them, and the moves between
# them by keys that are pressed again until the screen answers. Sourced after PlayerShot.sh by
# the tests that go through the title.

# The title: its yellow letters, and the cursor's row of the title menu (on $row); title_seen
# reads the picture last taken.
title_row() { picture Look.png && title_seen; }
title_seen() {
    local red
    red=$(convert "$work/Look.png" -crop 400x70+120+95 +repage -format '%[fx:int(mean.r*100)]' info:)
    [ "$red" -ge 30 ] || return 1
    local w h x y n
    read -r w h x y n < <(colour_boxes "$work/Look.png" 80 224 150 240 '#FFDB55')
    [ "$n" -ge 100 ] && [ "$h" -le 32 ] || return 1
    # The row under the middle of the cursor (its arrow reaches a little above the row).
    row=$(((y + h / 2 - 240) / 32))
}
title_shown() { title_row; }
title_row_not() { title_row && [ "$row" != "$1" ]; }
# The cursor of a file list (16 x 16 at x 16, rows of 16 from y 160) and its row, on $row.
list_row() {
    picture Look.png
    local w h x y n
    read -r w h x y n < <(colour_boxes "$work/Look.png" 16 320 16 160 '#FFDB55')
    [ "$n" -ge 30 ] && [ "$h" -le 16 ] || return 1
    row=$(((y + h / 2 - 160) / 16))
}
# The list of $1 ("free" or "replay") shows: its cursor, and its heading centred at the top
# ("フリー", three characters, starts right of x 270; "リプレイ", four, left of it).
list_shown() {
    list_row || return 1
    local hx
    hx=$(convert "$work/Look.png" -crop 320x40+160+28 +repage -colorspace gray -threshold 60% -format '%@' info: |
         awk -F'[x+]' '{ print $3 + 160 }')
    if [ "$1" = free ]; then [ "$hx" -ge 270 ] && [ "$hx" -lt 320 ]; else [ "$hx" -lt 270 ]; fi
}
# The stage at its start: the hero near the left edge on the floor, no pit in sight (in the
# last picture taken, or in a new one).
at_start() {
    local hw hh hx hy hn sw sh sx sy sn
    { read -r hw hh hx hy hn; read -r sw sh sx sy sn; } < <(colour_boxes "$work/Look.png" \
        200 78 0 372 '#336DFF' 640 24 0 452 '#CACACA')
    [ "$hn" -ge 60 ] && [ "$sn" = 0 ]
}
stage_start() { picture Look.png && at_start; }
# The clear word (yellow, 128 x 32 at 256, 192) and the game-over word (red, 144 x 32 at 248, 224).
word_pixels() { picture Look.png && seen_word_pixels "$@"; }
seen_word_pixels() {
    local w h x y n
    read -r w h x y n < <(colour_boxes "$work/Look.png" "$1" 32 "$2" "$3" "$4")
    echo "$n"
}
clear_shown() { [ "$(word_pixels 128 256 192 '#FFDB55')" -ge 300 ]; }
clear_gone() { [ "$(word_pixels 128 256 192 '#FFDB55')" -lt 50 ]; }
game_over_shown() { picture Look.png && game_over_seen; }
game_over_seen() { [ "$(seen_word_pixels 144 248 224 '#FF2400')" -ge 300 ]; }

# The title with its cursor's row on $row, once two looks half a second apart agree: key
# events can reach the player's key state late, so a press may still move the cursor a moment
# after it was let go.
title_settled() {
    local i was
    for i in $(seq 1 20); do
        wait_until title_shown || return 1
        was=$row
        sleep 0.5
        title_row && [ "$row" = "$was" ] && return 0
    done
    return 1
}

# Moves the title menu's cursor to the row $1. An arrow held past the key repeat's delay moves
# the cursor on by itself, and a press shorter than a frame is not seen: each press is short,
# one that moved nothing is made longer, and the row is read again after every press.
title_to_row() {
    local i hold=0.1
    for i in $(seq 1 30); do
        title_settled || fail "no title menu"
        echo "title cursor on row $row"
        [ "$row" = "$1" ] && return 0
        local key=Down was=$row
        [ "$row" -gt "$1" ] && key=Up
        xdotool keydown --window "$win" "$key"
        sleep "$hold"
        xdotool keyup --window "$win" "$key"
        title_settled || fail "no title menu"
        if [ "$row" = "$was" ]; then
            hold=$(awk "BEGIN { h = $hold * 2; print (h > 1 ? 1 : h) }")
        fi
    done
    fail "the title cursor never reached row $1"
}

# Opens the list $2 ("free" or "replay") from the title's row $1. Should a late key have moved
# the cursor on after all, the other list opens: X goes back to the title, and again.
open_list() {
    local other=replay i
    [ "$2" = replay ] && other=free
    for i in 1 2 3 4 5; do
        title_to_row "$1"
        press_until z list_either || fail "no list opened from the title"
        list_shown "$2" && return 0
        echo "the $other list opened; back to the title"
        press_until x title_shown || fail "X did not lead back to the title"
    done
    fail "the $2 list never opened"
}
list_either() { list_shown free || list_shown replay; }

fail() {
    echo "$1"
    cp "$work/Look.png" "$work/Failed.png" 2>/dev/null || true
    exit 1
}
